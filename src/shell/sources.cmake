# Main window shell
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.cpp
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainStubs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainLater.cpp
)
