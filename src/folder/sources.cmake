# Folder page and folder properties
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FolderPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderPage.h
  ${CMAKE_CURRENT_LIST_DIR}/frmFolderPro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFolderPro.h
)
