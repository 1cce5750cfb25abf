# The Debian package made by `cpack -G DEB` (scripts/package): everything `cmake --install` puts in
# place, under /usr, as larkspur_<version>_<arch>.deb. The libraries the programs link are found by
# dpkg-shlibdeps; the print-out's fonts are named here.
set(LARKSPUR_PACKAGE_MAINTAINER "NORVELL <larkspur@norvell.invalid>"
    CACHE STRING "Maintainer field of the Debian package: name <mail address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkspur)
set(CPACK_PACKAGE_VENDOR NORVELL)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LARKSPUR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory channel and menu editor for RQ-880 and D880 transceivers")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/data/package-description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sans and serif faces of the print-out; the Japanese texts of the J market versions print in the
# Mincho face when it is installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own buttons and dialogs speak the desktop's language with Qt's catalogues; the window texts
# in Japanese want a Japanese face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fonts-ipafont-mincho)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
