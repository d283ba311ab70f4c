# Cross build for 32-bit ARM Linux (armhf: the Raspberry Pi OS that schools run) with Debian's
# cross compiler; static programs run under qemu-user, so CTest runs the tests there unchanged.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# GCC notes on every function that takes a span or an iterator by value that their passing
# changed in GCC 7.1: the whole program is built by this one compiler, so none applies.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
find_program(KELMORA_QEMU_ARM NAMES qemu-arm-static qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMORA_QEMU_ARM})
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
