# Pictures of nodes, the tree, menus and commands, drawn in code
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LinkIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkIcons.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.h
  ${CMAKE_CURRENT_LIST_DIR}/TreeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeIcons.h
)
