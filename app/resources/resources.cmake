target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drawing_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_resources.h
  ${CMAKE_CURRENT_LIST_DIR}/listing_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/window_icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_icons.h
)
