# List page and field editor
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListPageModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListPageModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ListTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListTexts.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListPage.h
)
