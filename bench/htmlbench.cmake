# HTML export benchmark: a 1 MB note and a 10,000-link page, from OK to the page written.
add_executable(htmlbench ${CMAKE_CURRENT_LIST_DIR}/htmlbench.cpp)
target_link_libraries(htmlbench PRIVATE cairn_bench_support cairn_widgets)
