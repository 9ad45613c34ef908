# List page and field editor
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EntryRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryRules.h
  ${CMAKE_CURRENT_LIST_DIR}/FieldDefinition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldDefinition.h
  ${CMAKE_CURRENT_LIST_DIR}/FieldRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldRows.h
  ${CMAKE_CURRENT_LIST_DIR}/ListPageModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListPageModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ListValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListValues.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FieldListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldListView.h
  ${CMAKE_CURRENT_LIST_DIR}/ListPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListPage.h
  ${CMAKE_CURRENT_LIST_DIR}/ListWizardItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListWizardItems.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAddItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddItem.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAddNew.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddNew.h
  ${CMAKE_CURRENT_LIST_DIR}/frmConstraint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmConstraint.h
  ${CMAKE_CURRENT_LIST_DIR}/frmData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmData.h
  ${CMAKE_CURRENT_LIST_DIR}/frmListPro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmListPro.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMonthView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMonthView.h
  ${CMAKE_CURRENT_LIST_DIR}/ucDate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ucDate.h
)
