korvane_add_bench(forecast_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/forecast_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/open_for_monthly_steps.cpp
    ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp
  LIBS korvane_core korvane_project_generator)
target_compile_definitions(forecast_bench PRIVATE KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
