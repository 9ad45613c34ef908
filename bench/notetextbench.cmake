# Note text commands benchmark: case conversion, case written back, Change Font.
add_executable(notetextbench ${CMAKE_CURRENT_LIST_DIR}/notetextbench.cpp)
target_link_libraries(notetextbench PRIVATE cairn_bench_support cairn_widgets)
