# Main window shell
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.h
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockFile.h
  ${CMAKE_CURRENT_LIST_DIR}/LockFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layout.h
  ${CMAKE_CURRENT_LIST_DIR}/Layout.cpp
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainStubs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainLater.cpp
)
