target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/axis_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_items.cpp
)
