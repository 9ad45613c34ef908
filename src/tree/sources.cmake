# The document: file format, node store and node model
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Document.h
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyIndex.h
  ${CMAKE_CURRENT_LIST_DIR}/MinTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeCollection.h
  ${CMAKE_CURRENT_LIST_DIR}/NodeModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeModel.h
  ${CMAKE_CURRENT_LIST_DIR}/PlainText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlainText.h
)
