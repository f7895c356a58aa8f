include(GNUInstallDirs)
install(TARGETS tessaloo)
install(FILES assets/tessaloo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/launch.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tessaloo.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaloo)
set(CPACK_PACKAGE_CONTACT "Tessaloo maintainers <tessaloo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION "Tap, connect, swap, drag, slide, shoot and drop numbered tiles to merge or clear them.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded or started at run time, and so escapes the scan for libraries. The message box of a start
# that stops is drawn in X's own fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgl1, libgl1-mesa-dri, fonts-liberation2, fonts-noto-core, fonts-noto-cjk, xdg-utils, xfonts-base")
include(CPack)
