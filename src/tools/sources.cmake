# Find and HTML export
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FindRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindRules.h
)
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmFind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFind.h
)

# HTML export: the page writer and what the export dialogs decide, window-free
target_sources(cairn_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlbumExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumExport.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.h
)
# HTML export: the writer's window side and the export dialogs
target_sources(cairn_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlbumConverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlbumConverter.h
  ${CMAKE_CURRENT_LIST_DIR}/ExportDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportDialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlExportDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLAlbum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLAlbum.h
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLHyper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLHyper.h
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLNote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmHTMLNote.h
)
