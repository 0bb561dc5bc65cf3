korvane_add_test(engine_wells_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ab_curve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/closed_form_rates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/converged_well_rates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/held_back_pressure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inflow_table_reuse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inflow_tables_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lift_table_range_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nodal_solve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quadratic_crossing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rate_split_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reverse_problems_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sensitivity_import_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_curve_order_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_test_merge_test.cpp
  LIBS korvane_core)
