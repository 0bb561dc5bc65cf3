target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/engine_store_hooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reservoir_tables.cpp)
