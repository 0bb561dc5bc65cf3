target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/lift_table_depth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vfp_reader.cpp
)
