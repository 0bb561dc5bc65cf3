korvane_add_test(model_store_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/data_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diagram_extents_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_loop_paths_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_type_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/object_lookup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/project_defaults_test.cpp
  LIBS korvane_core)
