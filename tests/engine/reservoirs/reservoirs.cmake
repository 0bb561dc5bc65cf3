korvane_add_test(engine_reservoirs_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/compressibility_physics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reservoir_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reservoir_tables_test.cpp
  LIBS korvane_core)
