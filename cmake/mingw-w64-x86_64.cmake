# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers.
#
# The posix-thread variant of the compilers is used: the win32-thread variant has no std::mutex or
# std::thread. Programs are linked statically, so they need no libstdc++, libgcc or winpthread DLL
# beside them. When wine is installed, it runs the cross-built programs (ctest, try_run) through
# wine-run, which passes on the Qt settings of the tests' environment.
#
# Further prefixes to search for packages (a Qt or GoogleTest built for Windows) are given as
# -DCMAKE_FIND_ROOT_PATH=dir;dir on the command line.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_vorpeth_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_vorpeth_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_vorpeth_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_vorpeth_mingw}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_vorpeth_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# No inter-procedural register allocation: with it GCC lets a caller keep values in registers that
# its own copy of an inline function (a template's member, say) leaves alone, but the linker keeps
# one copy of each such function from whichever object comes first, and another object's copy may
# use those registers. Qt's random generator crashed so in a static build (std::mt19937's refill
# came from a test's copy and overwrote the caller's pointer). Qt is built with this file too.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(_vorpeth_wine NAMES wine)
  if(_vorpeth_wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
  endif()
endif()
