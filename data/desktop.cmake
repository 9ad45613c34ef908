# The program's place in the desktop: its menu entry, its document type and
# its icon, installed by the freedesktop conventions. The install runs no
# cache update, so a user prefix needs no root; the README names the two
# commands that make the desktop see a fresh install.

# The desktop entry's id; the icon and the MIME package carry the same name,
# and the program gives it to the window manager.
set(CAIRN_DESKTOP_ID org.tamrick.Cairnholder)
set(CAIRN_ICON_SIZES 16 32 48 64 128)
target_compile_definitions(cairnholder PRIVATE CAIRN_DESKTOP_ID="${CAIRN_DESKTOP_ID}")

# The PNG icons are rendered from the one drawing, into the hicolor layout,
# for the install and for the program's own windows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(_svg ${CMAKE_CURRENT_LIST_DIR}/${CAIRN_DESKTOP_ID}.svg)
set(_icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(_pngs)
foreach(size ${CAIRN_ICON_SIZES})
  set(_png ${_icons}/${size}x${size}/apps/${CAIRN_DESKTOP_ID}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_icons}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${_svg}
    DEPENDS ${_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND _pngs ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
qt_add_resources(cairnholder desktop_icon PREFIX /icons BASE ${_icons} FILES ${_pngs})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${CAIRN_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${CAIRN_DESKTOP_ID}.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
