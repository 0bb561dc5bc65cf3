target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/print_setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_setup.h
)
