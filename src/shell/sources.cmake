# The main window and its shell
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layout.h
  ${CMAKE_CURRENT_LIST_DIR}/LockFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockFile.h
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.h
  ${CMAKE_CURRENT_LIST_DIR}/Startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Startup.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PageKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageKinds.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAbout.h
  ${CMAKE_CURRENT_LIST_DIR}/frmHelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmHelp.h
  ${CMAKE_CURRENT_LIST_DIR}/frmLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmLock.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMain.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMainDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainFind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainLater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainShell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/frmPassword.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmPassword.h
  ${CMAKE_CURRENT_LIST_DIR}/frmSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmSplash.h
  ${CMAKE_CURRENT_LIST_DIR}/help/help.qrc
)
