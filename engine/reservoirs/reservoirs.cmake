target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/liquid_yield.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_reservoir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_tables.cpp)
