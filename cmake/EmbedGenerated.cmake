# kavora_embed_generated(TARGET NAME PREFIX prefix BASE dir FILES file... WAIT_FOR target [RAW])
# Embeds files that a build tool makes into the library TARGET under :PREFIX/. WAIT_FOR is the target
# that makes them. qt_add_resources creates several targets that list the files, and make would run
# the tool once for each of them, at the same time under -j: all of them wait for WAIT_FOR instead.
# Compressed with zlib where that pays, never zstd: Qt has zlib in memory already, while zstd's
# library would be loaded for these files alone (a quarter of a megabyte). RAW stores them as they
# are, for data the program uses in place.
function(kavora_embed_generated library name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "RAW" "PREFIX;BASE;WAIT_FOR" "FILES")
    set(compression --compress-algo zlib)
    if(arg_RAW)
        set(compression --no-compress)
    endif()
    get_directory_property(before BUILDSYSTEM_TARGETS)
    qt_add_resources(${library} ${name}
        PREFIX ${arg_PREFIX}
        BASE ${arg_BASE}
        FILES ${arg_FILES}
        OPTIONS ${compression}
    )
    get_directory_property(made BUILDSYSTEM_TARGETS)
    list(REMOVE_ITEM made ${before})
    foreach(target IN LISTS made)
        add_dependencies(${target} ${arg_WAIT_FOR})
    endforeach()
    add_dependencies(${library} ${arg_WAIT_FOR})
endfunction()
