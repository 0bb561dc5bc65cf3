korvane_add_test(model_util_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/numbers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simple_exception_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/status_messages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_utils_test.cpp
  LIBS korvane_core)
