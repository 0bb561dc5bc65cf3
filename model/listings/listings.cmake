target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/balance_listing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/export_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_listing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_listing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_windows_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolbar_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_listing.cpp
)
