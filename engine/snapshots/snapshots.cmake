target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/model_snapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared_chunks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_back_snapshots.cpp)
