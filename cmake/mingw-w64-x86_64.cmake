# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour, which Qt 6
# needs for std::thread and std::mutex). Used both for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kavora_mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kavora_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kavora_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${kavora_mingw_triple}-windres)
set(CMAKE_AR ${kavora_mingw_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${kavora_mingw_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries only from the MinGW tree (plus whatever prefixes the caller adds, such as the
# cross-built Qt); programs from the build machine, since they run here.
set(CMAKE_FIND_ROOT_PATH /usr/${kavora_mingw_triple})
# Prefixes given on the command line hold Windows builds too (the cross-built Qt): searched as they are.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config would otherwise offer the build machine's Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${kavora_mingw_triple}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
