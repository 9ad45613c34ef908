# Platform layers
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.h
  ${CMAKE_CURRENT_LIST_DIR}/Platform.h
  ${CMAKE_CURRENT_LIST_DIR}/PlatformCore.cpp
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontColourDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontColourDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatform.cpp
)
