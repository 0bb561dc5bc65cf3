target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/network_pass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jumper_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jumper_ceiling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jumper_bracket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_curve_pressure.cpp)
