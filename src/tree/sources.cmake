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
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeIcons.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmMainTreeStubs.cpp
)
