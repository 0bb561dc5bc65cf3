korvane_add_test(engine_network_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/network_invariants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/network_build_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cut_back_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/refresh_failures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_kinds_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_balance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_removal_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jumper_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/upstream_order_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pressure_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_member_test.cpp
  LIBS korvane_core)
