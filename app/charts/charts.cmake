target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chart_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_control.h
  ${CMAKE_CURRENT_LIST_DIR}/chart_pens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_pens.h
  ${CMAKE_CURRENT_LIST_DIR}/chart_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_window.h
  ${CMAKE_CURRENT_LIST_DIR}/month_axis.h
  ${CMAKE_CURRENT_LIST_DIR}/plot_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_window.h
  ${CMAKE_CURRENT_LIST_DIR}/rate_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rate_history.h
  ${CMAKE_CURRENT_LIST_DIR}/result_chart_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_chart_window.h
)
