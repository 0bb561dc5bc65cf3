korvane_add_test(engine_forecast_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/compressor_station_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/compressor_tables_on_open_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/development_driver_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_snapshot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forecast_examples_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forecast_fuzz_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated_project_steps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_replay_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kept_answers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_loop_refusals_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_loop_split_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_loop_status_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_tables_on_open_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/liquids_receiver_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mass_balance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/month_grouping_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/network_solve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/new_project_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_log_pressures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rate_deflater_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plant_step_length_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recompletion_step_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reopened_forecast_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reported_traverses_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/restart_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/result_rows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_log_fixtures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_forecast_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_log_bytes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_log_dates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_without_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/step_back_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stopped_step_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_on_no_reservoir_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zero_step_resolve_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/network/network_invariants.cpp
    ${CMAKE_SOURCE_DIR}/tools/make_largest_project.cpp
  LIBS korvane_core korvane_project_generator)

# Projects drawn from seeds: each opens, settles and saves back.
korvane_add_test(project_generator_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/project_generator_test.cpp
  LIBS korvane_project_generator)
