# Find benchmark: node names, a large list page and a large note, in the real window.
add_executable(findbench ${CMAKE_CURRENT_LIST_DIR}/findbench.cpp)
target_link_libraries(findbench PRIVATE cairn_widgets cairn_bench_support Qt6::Test)
