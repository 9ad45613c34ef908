# Find and HTML export
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FindRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindRules.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmFind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFind.h
)
