# Album HTML export benchmark: 1,000 12-megapixel photos with big images off and on, each against a raw loop; Cancel at photo 500.
add_executable(albumhtmlbench ${CMAKE_CURRENT_LIST_DIR}/albumhtmlbench.cpp)
target_link_libraries(albumhtmlbench PRIVATE cairn_bench_support cairn_widgets)
