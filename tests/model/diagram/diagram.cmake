korvane_add_test(model_diagram_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/diagram_hit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diagram_items.h
    ${CMAKE_CURRENT_LIST_DIR}/diagram_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diagram_scroll_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diagram_transforms_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diagram_zoom_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/example_diagram.h
    ${CMAKE_CURRENT_LIST_DIR}/label_side_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printed_scene_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/symbol_crowding_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title_placement_test.cpp
  LIBS korvane_core korvane_project_generator)
