# List page benchmark: a list of 100,000 entries shown, scrolled, sorted and cut down.
add_executable(listbench ${CMAKE_CURRENT_LIST_DIR}/listbench.cpp)
target_link_libraries(listbench PRIVATE cairn_widgets cairn_bench_support)
