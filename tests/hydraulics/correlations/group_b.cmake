# Beggs-Brill, Minami-Beggs-Brill, Mukherjee-Brill, Dukler, Dukler-Eaton and Chokshi, with the
# invariant checks every correlation shares.
korvane_add_test(tavik_correlations_b_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/beggs_brill_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/correlation_invariants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dukler_chokshi_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gradient_memo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group_b_invariants_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mukherjee_brill_test.cpp
  LIBS tavik_static)

# Beggs-Brill against the `fluids` package: a small program answers steps read on its input,
# a Python script sends the same steps to both and compares.
add_executable(tavik_beggs_brill_cases ${CMAKE_CURRENT_LIST_DIR}/beggs_brill_cases.cpp)
target_link_libraries(tavik_beggs_brill_cases PRIVATE tavik_static)
find_program(KORVANE_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KORVANE_SYSTEM_PYTHON3)
  add_test(NAME tavik_beggs_brill_vs_fluids
    COMMAND ${KORVANE_SYSTEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/beggs_brill_vs_fluids.py
      $<TARGET_FILE:tavik_beggs_brill_cases>)
endif()
