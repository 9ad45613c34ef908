# Sources of src/album
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mdlMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mdlMemory.h
)
