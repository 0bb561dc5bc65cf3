target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/check_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flow_invariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/invariant_failure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/limit_invariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path_agreement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_invariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_invariants.cpp)
