korvane_add_test(model_settings_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/allocation_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/development_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ini_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preference_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_date_form_test.cpp
  LIBS korvane_core)
