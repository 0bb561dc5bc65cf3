target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/delete_curve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delete_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delete_reservoir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delete_well.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deletion_common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_copies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_edits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_removal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_loop_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_references.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlet_loop_entry.cpp
)
