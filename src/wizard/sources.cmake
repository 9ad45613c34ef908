# Node wizard and tutorial
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WizardRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WizardRules.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTutorial.h
  ${CMAKE_CURRENT_LIST_DIR}/frmWizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmWizard.h
)
