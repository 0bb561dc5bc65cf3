# The program's list windows and toolbar step over the largest project, offscreen; the main()
# and the bench folder are program_bench_start's, shared by the program's benchmarks.
add_executable(app_views_bench
  ${CMAKE_CURRENT_LIST_DIR}/app_views_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_bench_start.h)
target_link_libraries(app_views_bench PRIVATE korvane_gui korvane_project_generator benchmark::benchmark)
