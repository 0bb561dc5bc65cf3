korvane_add_test(engine_bridge_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bottom_hole_pressure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hydraulics_bridge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lift_table_depth_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tubing_traverse_reuse_test.cpp
  LIBS korvane_core)
