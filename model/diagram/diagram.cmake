target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/diagram_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_hit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_transforms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_value_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_side.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printed_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbol_crowding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_placement.cpp
)
