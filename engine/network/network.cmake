target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/balance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compressor_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cut_back.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inlet_pressure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jumper_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jumper_reach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_kinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_outlet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_simple.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlet_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pair_sort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipeline_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pressure_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/removal_nodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solve_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/split_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upstream_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_member.cpp)

# Until the line-loop node is built, a LINELOOP node is made as a transfer node.
if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/line_loop_node.cpp)
  target_sources(korvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/missing_line_loop.cpp)
endif()
