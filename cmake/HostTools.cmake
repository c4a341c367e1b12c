# Cross-building: the build-time tools (the symbol pictures, the icon) run on this machine, so the same
# project is configured for it in a sub-build (<build>/host-tools) where only they are built. Here each
# is an imported executable under its own name, declared by kavora_host_tool() where the native build
# defines it.
include(ExternalProject)

set(kavora_host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
# Each tool, and the folder whose build makes it.
set(kavora_host_tool_paths
    resources/symbols/tool/kavora_symbol_tool
    resources/pictures/tool/kavora_icon_tool
)
set(kavora_host_tool_names ${kavora_host_tool_paths})
list(TRANSFORM kavora_host_tool_names REPLACE "^.*/" "")
set(kavora_host_tool_files ${kavora_host_tool_paths})
list(TRANSFORM kavora_host_tool_files PREPEND ${kavora_host_tools_dir}/)

# Built every time (a no-op when nothing changed), so that a change to a tool's drawing reaches the
# pictures; the files it makes are named so that Ninja knows where they come from. The parallel jobs
# follow CMAKE_BUILD_PARALLEL_LEVEL.
ExternalProject_Add(kavora_host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${kavora_host_tools_dir}
    CMAKE_ARGS -DKAVORA_BUILD_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${kavora_host_tool_names}
    BUILD_BYPRODUCTS ${kavora_host_tool_files}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
)

function(kavora_host_tool name)
    list(FIND kavora_host_tool_names ${name} index)
    if(index LESS 0)
        message(FATAL_ERROR "kavora_host_tool(${name}): not in kavora_host_tool_paths")
    endif()
    list(GET kavora_host_tool_files ${index} file)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${file})
    add_dependencies(${name} kavora_host_tools)
endfunction()
