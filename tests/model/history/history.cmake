korvane_add_test(model_history_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/grid_edits_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_replay_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_player_test.cpp
  LIBS korvane_core)
