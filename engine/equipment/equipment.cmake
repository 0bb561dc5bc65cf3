target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/compressor_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/equipment_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipeline_match.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipeline_match_parameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipeline_performance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plant_entry.cpp
)
