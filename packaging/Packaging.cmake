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

# The program and its data, side by side. The catalogues of its texts are
# built into the program and have no files of their own.
install(TARGETS varnelo RUNTIME DESTINATION ${VARNELO_INSTALL_APPDIR})
install(FILES ${VARNELO_DATA_FILES} DESTINATION ${VARNELO_INSTALL_APPDIR})
# The help page in the program's other languages, built from the English one
# (assets/help), beside it: Help Topics opens the page of the program's language.
install(FILES ${VARNELO_HELP_PAGES} DESTINATION ${VARNELO_INSTALL_APPDIR})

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

# The globe icon in every size the hicolor theme is asked for, each drawn by
# the generator at its own size from the vector globe (assets/icons).
foreach(size 16 32 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/globe${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME varnelo.png)
endforeach()

# The manual page and, in the package's documentation folder, the licence
# terms and the changelog; Debian keeps manual pages and changelogs
# compressed, without a time stamp in the gzip header (gzip -n) so that the
# package is the same on every build.
set(VARNELO_DOC_DIR share/doc/varnelo)
configure_file(${VARNELO_PACKAGING_DIR}/varnelo.1 ${VARNELO_PACKAGING_BUILD}/man/varnelo.1 @ONLY)
set(VARNELO_COMPRESSED_DOCS "")
foreach(pair "man/varnelo.1|${VARNELO_PACKAGING_BUILD}/man/varnelo.1"
             "doc/changelog|${VARNELO_PACKAGING_DIR}/changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  set(compressed ${VARNELO_PACKAGING_BUILD}/gz/${name}.gz)
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VARNELO_PACKAGING_BUILD}/gz/${name}
    COMMAND gzip -9nf ${VARNELO_PACKAGING_BUILD}/gz/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND VARNELO_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(varnelo_docs ALL DEPENDS ${VARNELO_COMPRESSED_DOCS})
install(FILES ${VARNELO_PACKAGING_BUILD}/gz/man/varnelo.1.gz DESTINATION share/man/man1)
install(FILES ${VARNELO_PACKAGING_BUILD}/gz/doc/changelog.gz ${VARNELO_PACKAGING_DIR}/copyright
        DESTINATION ${VARNELO_DOC_DIR})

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
# Debian asks for a name and a mail address. The project has no domain and
# no list of its own, so the address is under the reserved name "invalid"
# (RFC 6761), as the AppStream id is: it names no one and reaches no one.
set(VARNELO_MAINTAINER "The Varnelo developers <varnelo@varnelo.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNELO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The X11 platform plugin to open a window at all; the window's fonts;
# libcanberra, which the program opens on its first sound, and libgeonames,
# which it opens when the find box of Add a City first opens (so the package
# tools cannot see either among the libraries it links).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libcanberra0, libgeonames0")
# Playing the alarm through the sound server, the desktop's fallback alarm
# sound, xdg-open for the help page, Qt's catalogues for its standard
# buttons in the desktop's language, and a font with the Japanese glyphs
# (Liberation has none; without a CJK font Japanese shows as boxes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, sound-theme-freedesktop, xdg-utils, qt6-translations-l10n, fonts-noto-cjk")
include(CPack)
