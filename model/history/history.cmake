target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/field_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_edits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_replay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/history_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_records.cpp)
