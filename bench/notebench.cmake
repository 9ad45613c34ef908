# Note page benchmark: rich-text reading and writing, import, export, typing.
add_executable(notebench ${CMAKE_CURRENT_LIST_DIR}/notebench.cpp)
target_link_libraries(notebench PRIVATE cairn_bench_support cairn_widgets)
