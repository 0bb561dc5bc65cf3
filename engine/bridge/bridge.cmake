target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bottom_hole_pressure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hydraulics_bridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/liquid_loading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reuse_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traverse_problems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tubing_traverse_notes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tubing_traverse_reuse.cpp
)
