# Cross-building for 64-bit Windows with Debian's MinGW-w64 cross compiler (its POSIX-thread
# variant, which the C++ library's threads need):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#         -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DDENTAKU_GUI=OFF
# scripts/test-windows.sh builds and tests so under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers of the target only; programs (python, wine) of the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# No pkg-config package of the host: MPFR and GMP have no Windows build here.
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)

# Each program carries its own C++ run-time and threads, so that it needs no DLL beyond
# Windows's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# nlohmann-json is header-only: the host's headers serve, through a package of their own that
# does not put the host's /usr/include before the cross compiler's.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/windows-packages/nlohmann_json CACHE PATH
    "The header-only JSON library, for the cross build")
