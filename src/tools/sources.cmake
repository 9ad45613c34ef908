# Find and HTML export

# HTML export: the page writer and what the export dialogs decide, window-free
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontList.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.h
)
