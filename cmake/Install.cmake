# Installation as a Linux desktop program, and the Debian package built from it by CPack.

include(GNUInstallDirs)

# KAVORA_APP_ID (top-level CMakeLists.txt) names the desktop entry, the theme icon and the AppStream
# component.
set(KAVORA_PACKAGE_MAINTAINER "Quillora Example Ltd. <packages@quillora.example>"
    CACHE STRING "Maintainer named by the Debian package")
set(KAVORA_PACKAGE_NAME "kavora-tattvas")
set(KAVORA_PACKAGE_RELEASE 1)
set(KAVORA_PACKAGE_VERSION "${PROJECT_VERSION}-${KAVORA_PACKAGE_RELEASE}")
# The day this version was released: the metainfo's release, the man page and the package changelog.
set(KAVORA_RELEASE_DATE "2026-12-12")
string(SUBSTRING "${KAVORA_RELEASE_DATE}" 0 4 KAVORA_RELEASE_YEAR)

set(desktop_source_dir ${CMAKE_SOURCE_DIR}/resources/desktop)
set(desktop_build_dir ${CMAKE_BINARY_DIR}/desktop)

# qt_standard_project_setup() gives executables the install RUNPATH $ORIGIN:$ORIGIN/../lib, meant for
# libraries installed beside them. This program installs none and finds Qt where the system keeps it, and
# a RUNPATH in /usr/bin would let a stray /usr/lib/libQt6*.so shadow the packaged Qt.
set_target_properties(KavoraFreeTattvas PROPERTIES INSTALL_RPATH "")
# Resolves every symbol at start, so the relocation table can be read-only for the whole run (Debian's
# hardening flags do the same for packaged programs).
target_link_options(KavoraFreeTattvas PRIVATE LINKER:-z,relro LINKER:-z,now)
# Relative relocations packed (DT_RELR, glibc 2.36 and binutils 2.38 on): the table shrinks from
# tens of kilobytes to one, which the loader reads at every start. Unused code is left out.
include(CheckLinkerFlag)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs kavora_linker_packs_relocs)
if(kavora_linker_packs_relocs)
    target_link_options(KavoraFreeTattvas PRIVATE LINKER:-z,pack-relative-relocs)
endif()
target_link_options(KavoraFreeTattvas PRIVATE LINKER:--gc-sections)
install(TARGETS KavoraFreeTattvas RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${desktop_source_dir}/KavoraTattvas.desktop.in ${desktop_build_dir}/${KAVORA_APP_ID}.desktop @ONLY)
install(FILES ${desktop_build_dir}/${KAVORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

add_subdirectory(${CMAKE_SOURCE_DIR}/packaging/screenshots ${CMAKE_BINARY_DIR}/packaging/screenshots)

# The metainfo names its developer the way the release's AppStream reads it: AppStream 1.0 (Debian 13)
# wants <developer id><name> and calls <developer_name> deprecated; 0.16 (Debian 12) knows only
# <developer_name> and would drop the newer tag as unknown. The package is built on the release it is
# for, so the build machine's appstreamcli tells (the README's build blocks install it); without it, the
# version apt would install. Where neither tells, the older tag, which 1.0 still reads.
find_program(KAVORA_APPSTREAMCLI appstreamcli)
find_program(KAVORA_APT_CACHE apt-cache)
set(appstream_version "0")
set(appstream_version_text "")
if(KAVORA_APPSTREAMCLI)
    execute_process(COMMAND ${KAVORA_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version_text ERROR_QUIET)
elseif(KAVORA_APT_CACHE)
    execute_process(COMMAND ${KAVORA_APT_CACHE} policy appstream OUTPUT_VARIABLE appstream_policy ERROR_QUIET)
    string(REGEX MATCH "Candidate: [^\n]*" appstream_version_text "${appstream_policy}")
endif()
if(appstream_version_text MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
    set(appstream_version "${CMAKE_MATCH_1}")
endif()
if(appstream_version VERSION_GREATER_EQUAL 1.0)
    set(KAVORA_METAINFO_DEVELOPER
        "<developer id=\"${KAVORA_DEVELOPER_ID}\">\n    <name>${KAVORA_VENDOR_DOMAIN}</name>\n  </developer>")
else()
    set(KAVORA_METAINFO_DEVELOPER "<developer_name>${KAVORA_VENDOR_DOMAIN}</developer_name>")
endif()
message(STATUS "Metainfo developer tag for AppStream ${appstream_version}: ${KAVORA_METAINFO_DEVELOPER}")

# The metainfo links to the vendor's pages and screenshots, so it takes the deployment's host.
configure_file(${desktop_source_dir}/KavoraTattvas.metainfo.xml.in ${desktop_build_dir}/${KAVORA_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${desktop_build_dir}/${KAVORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Theme icons, drawn at each size by the code that draws the window icon rather than scaled from one picture.
# The tool draws every size the window icon carries (windowIconSizes), so the sizes have one source; the
# tree is drawn afresh each time so that a size dropped there leaves no stale folder to install.
set(icon_theme_dir ${desktop_build_dir}/icons/hicolor)
# The stamp carries the id, so that a new id draws the icons again under their new name.
set(icon_stamp ${desktop_build_dir}/icons-${KAVORA_APP_ID}.stamp)
add_custom_command(
    OUTPUT ${icon_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme_dir}
    COMMAND kavora_icon_tool theme ${icon_theme_dir} ${KAVORA_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_stamp}
    DEPENDS kavora_icon_tool
    COMMENT "Drawing the theme icons"
    VERBATIM)
add_custom_target(kavora_theme_icons ALL DEPENDS ${icon_stamp})
install(DIRECTORY ${icon_theme_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual page and copyright file, for source installs as for the package.
find_program(KAVORA_GZIP gzip REQUIRED)
set(packaging_source_dir ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_build_dir ${CMAKE_BINARY_DIR}/packaging)

# gzip -9n: best compression, and neither the file name nor a time stamp, so the result depends only on the
# content (Debian policy wants both for man pages and changelogs).
function(kavora_gzip name)
    add_custom_command(
        OUTPUT ${packaging_build_dir}/${name}.gz
        COMMAND ${KAVORA_GZIP} -9nkf ${packaging_build_dir}/${name}
        DEPENDS ${packaging_build_dir}/${name}
        VERBATIM)
endfunction()

configure_file(${packaging_source_dir}/KavoraFreeTattvas.1.in ${packaging_build_dir}/KavoraFreeTattvas.1 @ONLY)
kavora_gzip(KavoraFreeTattvas.1)
install(FILES ${packaging_build_dir}/KavoraFreeTattvas.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(${packaging_source_dir}/copyright.in ${packaging_build_dir}/copyright @ONLY)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${KAVORA_PACKAGE_NAME})
install(FILES ${packaging_build_dir}/copyright DESTINATION ${package_doc_dir})

# The changelog and the lintian overrides describe the Debian package, so only the package carries them:
# CPack adds them to its staging tree (cmake/DebianPackageFiles.cmake), and cmake --install leaves them out.
# The changelog is dated by the release day at noon UTC, whatever day the package is built.
execute_process(COMMAND date -u -R -d "${KAVORA_RELEASE_DATE} 12:00" OUTPUT_VARIABLE KAVORA_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${packaging_source_dir}/changelog.Debian.in ${packaging_build_dir}/changelog.Debian @ONLY)
kavora_gzip(changelog.Debian)

add_custom_target(kavora_packaging_files ALL
    DEPENDS ${packaging_build_dir}/KavoraFreeTattvas.1.gz ${packaging_build_dir}/changelog.Debian.gz)

# Debian package: cpack -G DEB in the build directory.
set(CPACK_PACKAGE_NAME "${KAVORA_PACKAGE_NAME}")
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
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KAVORA_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${KAVORA_VENDOR_HOST}/kavora-free-tattvas/ssd.php?page=home-page")
# dpkg-shlibdeps (dpkg-dev) derives the library packages from the executable; xdg-utils provides the
# xdg-open through which Qt reaches the browser on desktops without a portal.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianPackageFiles.cmake)
set(CPACK_KAVORA_DOC_DIR ${package_doc_dir})
set(CPACK_KAVORA_CHANGELOG ${packaging_build_dir}/changelog.Debian.gz)
set(CPACK_KAVORA_LINTIAN_OVERRIDES ${packaging_source_dir}/lintian-overrides)
set(CPACK_KAVORA_PROGRAM "${CMAKE_INSTALL_BINDIR}/KavoraFreeTattvas")
include(CPack)
