target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/allocation_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/development_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preference_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setting_ranges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_date_form.cpp
)
