# Installation as a Linux desktop program, and the Debian package built from it by CPack.

include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the theme icon and the AppStream component.
set(KAVORA_APP_ID "example.quillora.KavoraTattvas")
set(KAVORA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KAVORA_PACKAGE_MAINTAINER "Quillora Example Ltd. <packages@quillora.example>"
    CACHE STRING "Maintainer named by the Debian package")

set(desktop_source_dir ${CMAKE_SOURCE_DIR}/resources/desktop)
set(desktop_build_dir ${CMAKE_BINARY_DIR}/desktop)

install(TARGETS KavoraFreeTattvas RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${desktop_source_dir}/${KAVORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo links to the vendor's pages, so it takes the deployment's host.
configure_file(${desktop_source_dir}/${KAVORA_APP_ID}.metainfo.xml.in ${desktop_build_dir}/${KAVORA_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${desktop_build_dir}/${KAVORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Theme icons, drawn at each size by the code that draws the window icon rather than scaled from one picture.
set(icon_theme_dir ${desktop_build_dir}/icons/hicolor)
set(icon_files)
foreach(size IN LISTS KAVORA_ICON_SIZES)
    list(APPEND icon_files ${icon_theme_dir}/${size}x${size}/apps/${KAVORA_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_files}
    COMMAND kavora_icon_theme_pngs ${icon_theme_dir} ${KAVORA_APP_ID} ${KAVORA_ICON_SIZES}
    DEPENDS kavora_icon_theme_pngs
    COMMENT "Drawing the theme icons"
    VERBATIM)
add_custom_target(kavora_theme_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_theme_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian package: cpack -G DEB in the build directory.
set(CPACK_PACKAGE_NAME "kavora-tattvas")
set(CPACK_PACKAGE_VENDOR "${KAVORA_VENDOR_DOMAIN}")
set(CPACK_PACKAGE_CONTACT "${KAVORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Guided Tattva vision meditation on the five elements")
# Debian wants the long description wrapped; CPack indents each line for the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kavora Tattvas guides a Tattva vision exercise on the five classical elements"
    "of Indian tradition: Akasha, Tejas, Vayu, Apas and Prithivi."
    "Choose a tattva, its sub-tattvas and a duration; a card shows the tattva's"
    "symbol and attributes, then a full-screen session shows each chosen symbol"
    "in turn.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${KAVORA_VENDOR_HOST}/kavora-free-tattvas/ssd.php?page=home-page")
# dpkg-shlibdeps (dpkg-dev) derives the library packages from the executable; xdg-utils provides the
# xdg-open through which Qt reaches the browser on desktops without a portal.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
