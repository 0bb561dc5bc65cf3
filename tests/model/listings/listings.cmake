korvane_add_test(model_listings_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/grid_commit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/listings_example_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_listing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/node_pickers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/other_listings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolbar_texts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/well_listing_test.cpp
  LIBS korvane_core)
