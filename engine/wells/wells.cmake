target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ab_curve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/closed_form_rates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inflow_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inflow_work.cpp
  ${CMAKE_CURRENT_LIST_DIR}/liquid_yield.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_reservoir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nodal_solve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quadratic_crossing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radial_inflow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rate_split.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sensitivity_import.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_curve_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_curve_pressure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_deliverability.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_test_merge.cpp
)
