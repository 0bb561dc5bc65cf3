korvane_add_bench(converters_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/converters_bench.cpp
  LIBS korvane_core)
