korvane_add_test(model_files_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/damaged_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deliverability_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/equipment_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/faults_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated_project_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_io_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/project_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/refused_input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/round_trip_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/saves_read_back_test.cpp
    ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp
  LIBS korvane_core)

korvane_add_test(model_files_fuzz_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_test.cpp
    ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp
  LIBS korvane_core)

# The largest project as a file, for trying the program on it.
add_executable(make_largest_project
  ${CMAKE_SOURCE_DIR}/tools/make_largest_project_main.cpp
  ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp)
target_include_directories(make_largest_project PRIVATE ${CMAKE_SOURCE_DIR})
