korvane_add_test(engine_forms_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/node_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reservoir_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_form_test.cpp
  LIBS korvane_core)
