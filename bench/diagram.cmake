korvane_add_bench(diagram_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/diagram_bench.cpp
  LIBS korvane_gui korvane_project_generator)
