korvane_add_test(engine_logs_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cumulative_companions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fixed_row_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_logs_test.cpp
  LIBS korvane_core)
