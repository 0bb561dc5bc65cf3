target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_message_box.h
  ${CMAKE_CURRENT_LIST_DIR}/wait_cursor.h
)
