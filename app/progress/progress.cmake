target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/status_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/user_input_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_input_gate.h
)
