# Cross-building for 64-bit ARM Linux with Debian's cross compiler and its :arm64 development
# packages, which install beside the host's (scripts/test-arm64.sh lists them):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Test programs run through qemu's user-mode emulator, ctest's and gtest discovery's alike.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and headers of the target; programs (moc, rcc, python, qemu) of the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Qt's code generators are the host's.
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")

# The programs load the :arm64 C library that the libraries above were built against, from
# the host's multiarch folders. Not `-L /usr/aarch64-linux-gnu`: the cross compiler's copy of
# the C library, mixed with the multiarch libraries, hangs a program that has started a thread
# when it exits (every Qt test program does).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
