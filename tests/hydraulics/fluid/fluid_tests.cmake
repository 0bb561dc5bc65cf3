korvane_add_test(tavik_water_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/if97_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/if97_fast_paths_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/if97_region3_backward_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/iaps85_transport_test.cpp
  LIBS tavik_static)

korvane_add_test(tavik_fluid_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/black_oil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/co2_grids_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gas_properties_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/liquid_viscosity_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pvt_memo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pvt_point_test.cpp
  LIBS tavik_static)

# The region 3 density against python3-iapws: a small program answers states read on its input,
# a Python script sends the same states to both and compares.
add_executable(tavik_if97_region3_cases ${CMAKE_CURRENT_LIST_DIR}/if97_region3_cases.cpp)
target_link_libraries(tavik_if97_region3_cases PRIVATE tavik_static)
find_program(KORVANE_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KORVANE_SYSTEM_PYTHON3)
  add_test(NAME tavik_if97_region3_vs_iapws
    COMMAND ${KORVANE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/if97_region3_vs_iapws.py
      $<TARGET_FILE:tavik_if97_region3_cases>)
endif()
