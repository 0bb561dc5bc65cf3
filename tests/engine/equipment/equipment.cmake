korvane_add_test(engine_equipment_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/compressor_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/equipment_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pipeline_match_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pipeline_performance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plant_entry_test.cpp
  LIBS korvane_core)
