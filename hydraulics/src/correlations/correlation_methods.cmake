target_sources(tavik_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chart_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/griffith_bubble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hagedorn_brown.cpp)
