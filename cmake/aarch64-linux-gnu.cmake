# Builds for 64-bit ARM Linux on an x86-64 Debian machine: clang's own cross target with lld, the cross C and C++
# runtime of Debian's *-arm64-cross packages, and the arm64 libraries that multiarch installs under
# /usr/lib/aarch64-linux-gnu. Test programs run through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# The arm64 libraries live beside the host's under /usr: the library architecture above makes CMake look in
# lib/aarch64-linux-gnu, and pkg-config is kept to the target's files.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# Programs built here (the tests, the sound renderer) run under the emulator, with the cross runtime as their root.
find_program(QUILLMOOR_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUILLMOOR_QEMU};-L;/usr/aarch64-linux-gnu")
