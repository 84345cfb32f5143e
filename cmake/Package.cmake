# The install and the Debian package (tools/package): the program in /usr/games, what it
# reads at run time in /usr/share/games/woolgame (where the program looks beside its own
# folder), a desktop entry with its icon, the AppStream metadata and the manual page.
# The player's data stays in the user's own folders (XDG), never beside the program.
include(GNUInstallDirs)
set(WOOL_DESKTOP_DIR "${PROJECT_SOURCE_DIR}/assets/desktop")
set(WOOL_DESKTOP_BUILT "${CMAKE_BINARY_DIR}/desktop")

configure_file("${WOOL_DESKTOP_DIR}/woolgame.metainfo.xml" "${WOOL_DESKTOP_BUILT}/woolgame.metainfo.xml" @ONLY)
configure_file("${WOOL_DESKTOP_DIR}/woolgame.6" "${WOOL_DESKTOP_BUILT}/woolgame.6" @ONLY)
add_custom_command(
  OUTPUT "${WOOL_DESKTOP_BUILT}/woolgame.6.gz" "${WOOL_DESKTOP_BUILT}/woolgame.png"
  COMMAND gzip -9nkf "${WOOL_DESKTOP_BUILT}/woolgame.6"
  COMMAND ${RSVG_CONVERT} -w 256 -h 256 "${WOOL_DESKTOP_DIR}/woolgame.svg" -o "${WOOL_DESKTOP_BUILT}/woolgame.png"
  DEPENDS "${WOOL_DESKTOP_BUILT}/woolgame.6" "${WOOL_DESKTOP_DIR}/woolgame.svg"
  COMMENT "Manual page and icon for the install"
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS "${WOOL_DESKTOP_BUILT}/woolgame.6.gz" "${WOOL_DESKTOP_BUILT}/woolgame.png")

install(TARGETS woolgame RUNTIME DESTINATION games)
install(DIRECTORY "${WOOL_RUNTIME_DIR}/" DESTINATION "share/games/${WOOL_DATA_FOLDER}")
install(FILES "${WOOL_DESKTOP_DIR}/woolgame.desktop" DESTINATION share/applications)
install(FILES "${WOOL_DESKTOP_DIR}/woolgame.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${WOOL_DESKTOP_BUILT}/woolgame.png" DESTINATION share/icons/hicolor/256x256/apps)
install(FILES "${WOOL_DESKTOP_BUILT}/woolgame.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${WOOL_DESKTOP_BUILT}/woolgame.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME woolgame)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Kestrelpine")
set(CPACK_PACKAGE_CONTACT "Woolly Barber makers <games@kestrelpine.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wool-styling game for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "wool-styling game for children
 Take a photo of your face with the webcam, choose a woolly head that wears it,
 and groom its wool with clippers, scissors, comb, grower, shampoo and dyes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, worked out from the program itself; Mesa's drivers are
# loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, xdg-utils")
include(CPack)
