# Installing Varnelo as a desktop application, and its Debian package.
#
# cmake --install puts the executable and the data files it reads from its own
# folder together in <prefix>/lib/varnelo, with a link <prefix>/bin/varnelo;
# the desktop entry, the globe icon in the hicolor theme's sizes and the
# AppStream metadata go where desktops and software centres look for them.
# `cpack` (or the `package` target) then makes varnelo_<version>_<arch>.deb.

set(VARNELO_APP_ID invalid.varnelo.varnelo)  # see the metainfo file for the choice
set(VARNELO_INSTALL_APPDIR lib/varnelo)
set(VARNELO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VARNELO_PACKAGING_BUILD ${PROJECT_BINARY_DIR}/packaging)

# The program and its data, side by side.
install(TARGETS varnelo RUNTIME DESTINATION ${VARNELO_INSTALL_APPDIR})
install(FILES ${VARNELO_DATA_FILES} DESTINATION ${VARNELO_INSTALL_APPDIR})

# bin/varnelo -> ../lib/varnelo/varnelo. The program finds its data through
# the resolved path of its executable, so the link is enough.
file(MAKE_DIRECTORY ${VARNELO_PACKAGING_BUILD}/bin)
file(CREATE_LINK ../${VARNELO_INSTALL_APPDIR}/varnelo ${VARNELO_PACKAGING_BUILD}/bin/varnelo SYMBOLIC)
install(FILES ${VARNELO_PACKAGING_BUILD}/bin/varnelo DESTINATION bin)

# Desktop entry and AppStream metadata.
install(FILES ${VARNELO_PACKAGING_DIR}/${VARNELO_APP_ID}.desktop DESTINATION share/applications)
configure_file(${VARNELO_PACKAGING_DIR}/${VARNELO_APP_ID}.metainfo.xml.in
               ${VARNELO_PACKAGING_BUILD}/${VARNELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VARNELO_PACKAGING_BUILD}/${VARNELO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The globe icon: 16 and 32 pixels as drawn, the larger sizes scaled up from
# the 32-pixel one by whole factors at build time, pixel for pixel.
set(VARNELO_ICON_SOURCE ${PROJECT_SOURCE_DIR}/assets/icons/globe32.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/globe16.png
        DESTINATION share/icons/hicolor/16x16/apps RENAME varnelo.png)
install(FILES ${VARNELO_ICON_SOURCE} DESTINATION share/icons/hicolor/32x32/apps RENAME varnelo.png)
add_executable(varnelo_scaleicon ${VARNELO_PACKAGING_DIR}/scaleicon.cpp)
target_link_libraries(varnelo_scaleicon PRIVATE Qt6::Gui)
set(VARNELO_SCALED_ICONS "")
foreach(size 64 128 256)
  set(icon ${VARNELO_PACKAGING_BUILD}/icons/${size}/varnelo.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNELO_PACKAGING_BUILD}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:varnelo_scaleicon> ${VARNELO_ICON_SOURCE} ${icon} ${size}
    DEPENDS varnelo_scaleicon ${VARNELO_ICON_SOURCE}
    COMMENT "Scaling the globe icon to ${size} pixels"
    VERBATIM)
  list(APPEND VARNELO_SCALED_ICONS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(varnelo_icons ALL DEPENDS ${VARNELO_SCALED_ICONS})

# The Debian package. dpkg-shlibdeps works out the libraries' packages; the
# rest are what the program uses at run time without linking to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnelo)
set(CPACK_PACKAGE_VENDOR "The Varnelo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "world clock with a time-zone map and a wakeup call")
set(CPACK_PACKAGE_DESCRIPTION "Varnelo shows the present time at any of two hundred places around the world,
whether the place is on daylight saving time, and how far its clock is from
GMT and from your own. Places are picked from a list, by initial letter, with
the arrow keys or by a click on a world time-zone map; a wakeup call rings in
the chosen place's time.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Varnelo developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The X11 platform plugin to open a window at all; the window's fonts;
# libcanberra, which the program opens on its first sound (so the package
# tools cannot see it among the libraries it links).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libcanberra0")
# Playing the alarm through the sound server, the desktop's fallback alarm
# sound, and xdg-open for the help page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, sound-theme-freedesktop, xdg-utils")
include(CPack)
