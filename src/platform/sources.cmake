# Platform layers
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.h
  ${CMAKE_CURRENT_LIST_DIR}/FontSizes.h
  ${CMAKE_CURRENT_LIST_DIR}/Memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Memory.h
  ${CMAKE_CURRENT_LIST_DIR}/Platform.h
  ${CMAKE_CURRENT_LIST_DIR}/PlatformCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellOpen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellOpen.h
  ${CMAKE_CURRENT_LIST_DIR}/Twips.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/BusyPointer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BusyPointer.h
  ${CMAKE_CURRENT_LIST_DIR}/FontColourDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontColourDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBar.h
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatform.cpp
)
