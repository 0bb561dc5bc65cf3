target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/no_close_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/no_close_style.h
  ${CMAKE_CURRENT_LIST_DIR}/placed_sub_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placed_sub_window.h
)
