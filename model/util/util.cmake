target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/array_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/box_range.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numeric.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simple_exception.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_semaphore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_utils.cpp
)
