# The program's File > Open of the largest generated project, offscreen, against the core's Open;
# the main() and the bench folder are program_bench_start's.
add_executable(program_open_bench
  ${CMAKE_CURRENT_LIST_DIR}/program_open_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.h)
target_link_libraries(program_open_bench PRIVATE korvane_gui korvane_project_generator benchmark::benchmark)
