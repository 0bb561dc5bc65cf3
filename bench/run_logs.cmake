korvane_add_bench(run_logs_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/run_logs_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/open_for_monthly_steps.cpp
  LIBS korvane_core korvane_project_generator)
