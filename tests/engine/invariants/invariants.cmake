korvane_add_test(engine_invariants_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/edited_history_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated_projects_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/path_agreement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/step_invariants_test.cpp
  LIBS korvane_core korvane_project_generator)
