# Node tree and document file
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NodeModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Document.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeCollection.h
  ${CMAKE_CURRENT_LIST_DIR}/AlbumStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumStore.h
  ${CMAKE_CURRENT_LIST_DIR}/PageArray.h
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.h
  ${CMAKE_CURRENT_LIST_DIR}/MinTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinTimer.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmMainTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/frmFolderPro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFolderPro.h
  ${CMAKE_CURRENT_LIST_DIR}/PageKind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageKind.h
  ${CMAKE_CURRENT_LIST_DIR}/PageKindOf.h
  ${CMAKE_CURRENT_LIST_DIR}/FolderPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderPage.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/TreeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeIcons.h
)
