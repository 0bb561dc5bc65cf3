target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/node_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/well_form.cpp
)
