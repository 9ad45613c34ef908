# Node wizard and tutorial
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTutorial.h
)
