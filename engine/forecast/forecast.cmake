target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/edit_snapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_store_hooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opening_solve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_forecast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_back.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unsolved_state.cpp)
