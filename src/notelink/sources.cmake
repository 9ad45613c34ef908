# Note and hyperlink pages
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LinkDialogState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkDialogState.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkPageModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkPageModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkRules.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteContent.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteText.h
  ${CMAKE_CURRENT_LIST_DIR}/RichText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichText.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HyperPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HyperPage.h
  ${CMAKE_CURRENT_LIST_DIR}/HyperWizardItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HyperWizardItems.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotePage.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAddLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddLink.h
  ${CMAKE_CURRENT_LIST_DIR}/frmDateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmDateTime.h
  ${CMAKE_CURRENT_LIST_DIR}/frmHyperPro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmHyperPro.h
  ${CMAKE_CURRENT_LIST_DIR}/frmNotePro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNotePro.h
  ${CMAKE_CURRENT_LIST_DIR}/frmRemoveLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmRemoveLink.h
)
