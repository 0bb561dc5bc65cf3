target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/capital_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_extents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/equipment_defaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/equipment_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_curves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_outlet_pressure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_type_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_defaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_copies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_hooks.cpp
)
