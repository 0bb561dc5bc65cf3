target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/balance_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_kinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reserve_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_log_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_report.cpp)
