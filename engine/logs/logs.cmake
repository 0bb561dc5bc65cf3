target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/block_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/composition_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cumulative_companions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fixed_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_logs.cpp)
