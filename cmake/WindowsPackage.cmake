# The Windows program as a folder of its own: the program, the Qt plugins it needs (the platform, the
# GIF reader, the system's style) and the Qt and compiler run-time DLLs they load, all stripped.
# `cpack` in the build directory packs the folder as a portable .zip; the target kavora_installer makes
# the installer from it with NSIS.

# Unused code left out, as on Linux (cmake/Install.cmake).
target_link_options(KavoraFreeTattvas PRIVATE LINKER:--gc-sections)
install(TARGETS KavoraFreeTattvas RUNTIME DESTINATION .)

# Each plugin in the folder Qt looks for its kind in, beside the program.
foreach(plugin QWindowsIntegrationPlugin QGifPlugin QWindowsVistaStylePlugin)
    get_target_property(kind Qt6::${plugin} QT_PLUGIN_TYPE)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${plugin} LIBRARY DESTINATION ${kind} RUNTIME DESTINATION ${kind})
endforeach()

# The DLLs they load come from where the cross-build found them: Qt's folder and the compiler's run-time
# (libgcc, libstdc++, winpthread). CMake's own search for them compares names in lower case, which finds
# no Qt6Core.dll on a Linux file system.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs OUTPUT_VARIABLE search_dirs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "libraries: =([^\n]*)" search_dirs "${search_dirs}")
string(REPLACE ":" ";" compiler_dirs "${CMAKE_MATCH_1}")
install(CODE "
    set(kavora_runtime_dirs \"${qt_bin_dir};${compiler_dirs}\")
    set(kavora_objdump \"${CMAKE_OBJDUMP}\")
    set(kavora_strip \"${CMAKE_STRIP}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)

set(CPACK_PACKAGE_NAME "KavoraTattvas")
set(CPACK_PACKAGE_VENDOR "${KAVORA_VENDOR_DOMAIN}")
set(CPACK_PACKAGE_FILE_NAME "KavoraTattvas-${PROJECT_VERSION}-windows-x64")
set(CPACK_GENERATOR "ZIP")
include(CPack)

# The installer: the same folder, listed for packaging/windows/KavoraTattvas.nsi and packed by makensis.
find_program(KAVORA_MAKENSIS makensis)
if(KAVORA_MAKENSIS)
    set(installer_dir ${CMAKE_BINARY_DIR}/installer)
    add_custom_target(kavora_installer
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${installer_dir}
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${installer_dir}/root
        COMMAND ${CMAKE_COMMAND} -DROOT=${installer_dir}/root -DOUT=${installer_dir}/files.nsh
                -P ${CMAKE_SOURCE_DIR}/packaging/windows/InstallerFiles.cmake
        COMMAND ${KAVORA_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${KAVORA_RIGHTS_HOLDER}" "-DCOPYRIGHT=${KAVORA_RIGHTS_SENTENCE}"
                -DICON=${CMAKE_BINARY_DIR}/pictures/KavoraFreeTattvas.ico -DFILES=${installer_dir}/files.nsh
                -DOUTFILE=${CMAKE_BINARY_DIR}/KavoraTattvas-${PROJECT_VERSION}-windows-x64-setup.exe
                ${CMAKE_SOURCE_DIR}/packaging/windows/KavoraTattvas.nsi
        DEPENDS KavoraFreeTattvas
        COMMENT "Making the installer"
        VERBATIM
    )
endif()
