# Run by CPack once the project is installed into its staging tree: adds what only the Debian package
# carries, and strips the program the way dh_strip does.

# CPack leaves DESTDIR set to the staging tree, which file(INSTALL) would put in front of the full paths.
unset(ENV{DESTDIR})
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/${CPACK_KAVORA_PROGRAM}")
    message(FATAL_ERROR "no ${CPACK_KAVORA_PROGRAM} below the staging tree ${root}")
endif()

file(INSTALL "${CPACK_KAVORA_CHANGELOG}" DESTINATION "${root}/${CPACK_KAVORA_DOC_DIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${CPACK_KAVORA_LINTIAN_OVERRIDES}" DESTINATION "${root}/share/lintian/overrides"
     RENAME "${CPACK_PACKAGE_NAME}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# CPack's strip keeps the compiler's .comment and the .note section, which say nothing at run time.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${root}/${CPACK_KAVORA_PROGRAM}"
                COMMAND_ERROR_IS_FATAL ANY)
