# Resident memory of the whole program over the largest project, offscreen; the main()
# and the bench folder are program_bench_start's, shared by the program's benchmarks.
add_executable(program_memory_bench
  ${CMAKE_CURRENT_LIST_DIR}/program_memory_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.h)
target_link_libraries(program_memory_bench PRIVATE korvane_gui korvane_project_generator benchmark::benchmark)
