# Run by `cmake --install` for the Windows build (cmake/WindowsPackage.cmake sets kavora_runtime_dirs and
# kavora_objdump): copies beside the program every DLL that it and its plugins load from those folders
# (Qt's, the compiler's run-time), then what those load in turn, and strips them all. A DLL found in none
# of the folders is Windows' own. Names are compared without case, as Windows compares them.
cmake_policy(VERSION 3.25) # an install script starts with none set

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(available)
foreach(dir IN LISTS kavora_runtime_dirs)
    file(GLOB dlls "${dir}/*.dll")
    list(APPEND available ${dlls})
endforeach()

file(GLOB queue "${root}/KavoraFreeTattvas.exe" "${root}/*/*.dll")
set(binaries)
set(seen)
while(queue)
    list(POP_FRONT queue binary)
    list(APPEND binaries "${binary}")
    execute_process(COMMAND "${kavora_objdump}" -p "${binary}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${key}")
        foreach(candidate IN LISTS available)
            get_filename_component(file "${candidate}" NAME)
            string(TOLOWER "${file}" file_key)
            if(file_key STREQUAL key)
                file(INSTALL "${candidate}" DESTINATION "${root}")
                list(APPEND queue "${root}/${file}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

# As Debian strips its packages: the symbols go, the code stays.
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${kavora_strip}" --strip-unneeded "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
