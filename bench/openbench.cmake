# Main window benchmark: open, save and first page switch of large documents.
add_executable(openbench ${CMAKE_CURRENT_LIST_DIR}/openbench.cpp)
target_link_libraries(openbench PRIVATE cairn_widgets cairn_bench_support)
