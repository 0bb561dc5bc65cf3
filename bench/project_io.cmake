korvane_add_bench(project_io_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/project_io_bench.cpp
    ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp
  LIBS korvane_core)
target_compile_definitions(project_io_bench PRIVATE KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
