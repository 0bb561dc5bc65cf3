# Tests of the hydraulics library's core: records, entry, dispatch, friction, interpolation,
# error report, and the exported interface seen from C, C++ and Python.
korvane_add_test(tavik_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/correlation_dispatch_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/error_report_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/fake_traverse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/friction_factor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/header_in_c.c
    ${CMAKE_CURRENT_LIST_DIR}/core/interpolation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/liquid_pressure_drop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/quiet_error_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/repeat_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/survey_and_temperature_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/wrappers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/zidodiz_test.cpp
  LIBS tavik_static)
