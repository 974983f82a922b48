# Cross-building the program for 64-bit Windows on Debian, with MinGW-w64 (posix threads) and the
# Qt for Windows that lies beside the repository (../shared/qt6-mingw; KV_QT_WINDOWS in the
# environment names another). Qt's own toolchain file brings the compilers and the search paths;
# the host tools (moc, rcc, uic) are Debian's, named with -DQT_HOST_PATH=/usr.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw.cmake \
#         -DQT_HOST_PATH=/usr
# scripts/windows.sh does all of this. Tests run under Wine (tests/windows/wine-run.sh).
if(NOT KV_QT_WINDOWS)
    if(DEFINED ENV{KV_QT_WINDOWS})
        get_filename_component(kv_qt "$ENV{KV_QT_WINDOWS}" ABSOLUTE)
    else()
        get_filename_component(kv_qt "${CMAKE_CURRENT_LIST_DIR}/../../shared/qt6-mingw" ABSOLUTE)
    endif()
    set(KV_QT_WINDOWS "${kv_qt}" CACHE PATH "The Qt for Windows that the program is built against")
endif()
if(NOT EXISTS "${KV_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for Windows at ${KV_QT_WINDOWS}")
endif()
# Try-compile projects read this file again and must find the same Qt.
set(ENV{KV_QT_WINDOWS} "${KV_QT_WINDOWS}")

if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR AND EXISTS /usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
include("${KV_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")

# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run.sh")
