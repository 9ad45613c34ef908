# Note and hyperlink pages
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NoteContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteContent.h
  ${CMAKE_CURRENT_LIST_DIR}/RichText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichText.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkPageModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkPageModel.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NotePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotePage.h
  ${CMAKE_CURRENT_LIST_DIR}/HyperPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HyperPage.h
)
