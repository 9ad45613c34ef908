# Album benchmark: thumbnails of 2,000 and 10,000 photos, cold and warm.
add_executable(albumbench ${CMAKE_CURRENT_LIST_DIR}/albumbench.cpp)
target_link_libraries(albumbench PRIVATE cairn_widgets cairn_bench_support)
