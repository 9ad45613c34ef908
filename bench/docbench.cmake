# Document file benchmark: read and write throughput and peak memory.
add_executable(docbench ${CMAKE_CURRENT_LIST_DIR}/docbench.cpp)
target_link_libraries(docbench PRIVATE cairn_bench_support)
