# Album page and pictures
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AddPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/AlbumStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumStore.h
  ${CMAKE_CURRENT_LIST_DIR}/FullSize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FullSize.h
  ${CMAKE_CURRENT_LIST_DIR}/PicLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureList.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureRead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureRead.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureService.h
  ${CMAKE_CURRENT_LIST_DIR}/mdlMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mdlMemory.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlbumPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumPage.h
  ${CMAKE_CURRENT_LIST_DIR}/AlbumWizardItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumWizardItems.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAddPic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddPic.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAlbumPro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAlbumPro.h
  ${CMAKE_CURRENT_LIST_DIR}/frmFull.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFull.h
  ${CMAKE_CURRENT_LIST_DIR}/frmReadPic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmReadPic.h
  ${CMAKE_CURRENT_LIST_DIR}/frmRename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmRename.h
  ${CMAKE_CURRENT_LIST_DIR}/tprThumb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tprThumb.h
)
