# What the page kinds stand on: the page seam, the host, the dialog kit
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListTexts.h
  ${CMAKE_CURRENT_LIST_DIR}/CaseChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaseChange.h
  ${CMAKE_CURRENT_LIST_DIR}/FontList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontList.h
  ${CMAKE_CURRENT_LIST_DIR}/PageArray.h
  ${CMAKE_CURRENT_LIST_DIR}/PageExport.h
  ${CMAKE_CURRENT_LIST_DIR}/PageFind.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ColourButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColourButton.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.h
  ${CMAKE_CURRENT_LIST_DIR}/PageHost.h
  ${CMAKE_CURRENT_LIST_DIR}/PageKind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmCase.h
  ${CMAKE_CURRENT_LIST_DIR}/PageKind.h
  ${CMAKE_CURRENT_LIST_DIR}/PageKindOf.h
  ${CMAKE_CURRENT_LIST_DIR}/WizardItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WizardItems.h
  ${CMAKE_CURRENT_LIST_DIR}/frmNodePro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNodePro.h
  ${CMAKE_CURRENT_LIST_DIR}/frmProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/frmReadFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmReadFont.h
)
