# Hyperlink page benchmark: showing, deleting from and adding to a page of 10,000 links.
add_executable(linkbench ${CMAKE_CURRENT_LIST_DIR}/linkbench.cpp)
target_link_libraries(linkbench PRIVATE cairn_widgets)
