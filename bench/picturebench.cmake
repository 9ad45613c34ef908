# Hostile-picture benchmark: an album of two photos and five pictures that lie about their size.
add_executable(picturebench ${CMAKE_CURRENT_LIST_DIR}/picturebench.cpp)
target_include_directories(picturebench PRIVATE ${PROJECT_SOURCE_DIR}/tests/album)
target_link_libraries(picturebench PRIVATE cairn_widgets cairn_bench_support)
