# SPDX-License-Identifier: MIT
# `make package`: a Debian package of what `make install` installs (the window
# program, tarvelin-cli and its helper for the sheets, the desktop entry and its
# icon). Its dependencies are
# read from the libraries the programs link, by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelin)
set(CPACK_PACKAGE_VENDOR "Tarvelin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Preview paperdoll item art on a body and export it")
set(CPACK_PACKAGE_DESCRIPTION
    "Load a BMP or PNG item, see it over a built-in body, nudge it pixel by pixel, recolour its grey pixels with a game hue and export the placed item as a BMP for the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvelin maintainers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tests make packages of their own beside the build; `make package` puts its one here.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
