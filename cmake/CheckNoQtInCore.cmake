# The core (platform, model, engine, reports) builds and is tested headless,
# so it must never include a Qt header. Fail the configure step when one does.
function(korvane_check_no_qt_in_core)
  set(offenders "")
  foreach(dir platform model engine reports)
    file(GLOB_RECURSE files
      ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.hpp
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.cc)
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
      file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>\"])")
      if(hits)
        list(APPEND offenders "${rel}")
      endif()
    endforeach()
  endforeach()
  if(offenders)
    list(JOIN offenders "\n  " msg)
    message(FATAL_ERROR "korvane_core must not include Qt headers; found in:\n  ${msg}")
  endif()
endfunction()
