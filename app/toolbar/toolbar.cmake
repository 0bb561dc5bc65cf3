target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/forecast_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forecast_runner.h
  ${CMAKE_CURRENT_LIST_DIR}/step_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_commands.h
  ${CMAKE_CURRENT_LIST_DIR}/tool_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_button.h
  ${CMAKE_CURRENT_LIST_DIR}/toolbar_strip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolbar_strip.h
)
