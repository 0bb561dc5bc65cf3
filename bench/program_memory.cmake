# Resident memory of the whole program over the largest project, offscreen; its own main() starts
# the QApplication.
add_executable(program_memory_bench
  ${CMAKE_CURRENT_LIST_DIR}/program_memory_bench.cpp
  ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp)
target_link_libraries(program_memory_bench PRIVATE korvane_gui benchmark::benchmark)
