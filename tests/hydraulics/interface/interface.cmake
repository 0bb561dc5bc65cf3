# The built libTavik.so as a program loads it from the build tree (its run path), with no outside
# flow-model library beside it.
korvane_add_test(tavik_as_built_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_as_built_test.cpp
  LIBS Tavik ${CMAKE_DL_LIBS})
# Every failure of the exported interface, from a caller that has only libTavik.so and tavik.h,
# under the sanitizers of the build.
korvane_add_test(tavik_failures_as_caller_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/failures_as_caller_test.cpp
  LIBS Tavik)
