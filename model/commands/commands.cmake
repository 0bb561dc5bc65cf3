target_sources(korvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/new_project.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_project.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_file_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/restart_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shutdown.cpp
)
