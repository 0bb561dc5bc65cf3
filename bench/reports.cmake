korvane_add_bench(reports_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reports_bench.cpp
  LIBS korvane_core korvane_project_generator)
