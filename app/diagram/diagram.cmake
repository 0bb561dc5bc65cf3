target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/diagram_menu_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_menu_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram_resolve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_resolve.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_style.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram_symbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_symbols.h
  ${CMAKE_CURRENT_LIST_DIR}/network_diagram_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_diagram_window.h
)
