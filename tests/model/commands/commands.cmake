korvane_add_test(model_commands_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/project_checks_test.cpp
  LIBS korvane_core)
