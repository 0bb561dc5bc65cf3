# Stand-ins for the outside flow-model libraries: the same entry names under the same file names.
# They live in a folder of their own, away from the build's lib folder where libTavik.so looks
# (its run path), so the built library never binds them: it reports the real ones missing. The
# tests that want them name their full paths.
foreach(model LedaPM OLGAS)
  add_library(tavik_stand_in_${model} SHARED ${CMAKE_CURRENT_LIST_DIR}/stand_in_flow_models.cpp)
  set_target_properties(tavik_stand_in_${model} PROPERTIES
    OUTPUT_NAME ${model}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/stand_ins)
  # A build tree configured before the stand-ins had their own folder may still hold copies in
  # the lib folder, where the library would bind them.
  file(REMOVE ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/lib${model}.so)
endforeach()

korvane_add_test(tavik_traverse_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/answer_alone_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chokes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hagedorn_brown_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heat_balance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kept_traverses_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/min_lift_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/outside_models_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pressure_traverse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rate_split_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/single_phase_test.cpp
  LIBS tavik_static)
add_dependencies(tavik_traverse_tests tavik_stand_in_LedaPM tavik_stand_in_OLGAS)
target_compile_definitions(tavik_traverse_tests PRIVATE
  STAND_IN_LEDA="$<TARGET_FILE:tavik_stand_in_LedaPM>"
  STAND_IN_OLGAS="$<TARGET_FILE:tavik_stand_in_OLGAS>")
