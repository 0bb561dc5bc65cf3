target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ipr_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prn_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/production_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_dumps.cpp
)
