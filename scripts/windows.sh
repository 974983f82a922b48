#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian, with MinGW-w64 against the Qt for Windows in
# ../shared/qt6-mingw beside the repository (KV_QT_WINDOWS names another), and checks it under
# Wine:
#   1. installs the Debian packages it needs (apt-get, through sudo when not root);
#   2. builds the program and its tests in build-windows/ and runs the tests under Wine, offscreen;
#   3. lays out the program's folder (the program, the Qt DLLs and plugins it loads, MinGW's
#      runtime) and zips it: build-windows/kelvaro-velmora-<version>-windows-x64.zip;
#   4. makes the installer: build-windows/kelvaro-velmora-<version>-setup.exe;
#   5. checks the installer under Wine on a private X server: a silent install, the real program
#      driven from where it was installed, a silent uninstall that leaves nothing behind.
#   scripts/windows.sh                  all of it
#   scripts/windows.sh --screenshots    the same, and docs/screenshots/windows-*.png made again
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
shots=
[ "${1:-}" = "--screenshots" ] && shots="$repo/docs/screenshots"
bash scripts/deps.sh g++-mingw-w64-x86-64-posix googletest qt6-base-dev-tools wine64 fonts-dejavu-core \
    nsis zip unzip python3 xvfb xdotool x11-utils ${shots:+imagemagick}

qt=$(readlink -m "${KV_QT_WINDOWS:-$repo/../shared/qt6-mingw}")
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || {
    echo "No Qt for Windows at $qt (set KV_QT_WINDOWS to where it is)" >&2
    exit 1
}
build=build-windows
echo "== build for Windows"
KV_QT_WINDOWS="$qt" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw.cmake -DQT_HOST_PATH=/usr \
    -DKV_BUILD_BENCH=OFF -DKV_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" -j2

echo "== tests under Wine"
ctest --test-dir "$build" --output-on-failure -j2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="kelvaro-velmora-$version"
echo "== the program's folder and its zip"
folder="$build/$name-windows-x64"
rm -rf "$folder" "$folder.zip"
cmake --install "$build" --prefix "$folder" --strip >/dev/null
(cd "$build" && zip -q -r -X "$name-windows-x64.zip" "$name-windows-x64")
diff <(cd "$build" && find "$name-windows-x64" -type f | sort) \
     <(unzip -Z1 "$folder.zip" | grep -v '/$' | sort)
echo "$folder.zip: $(du -k "$folder.zip" | cut -f1) kB, $(unzip -Z1 "$folder.zip" | grep -vc '/$') files"

echo "== the installer"
# The installer's file lists, written from the folder: what it installs and what its uninstaller
# removes, file by file, folders last.
nsis="$build/nsis"
mkdir -p "$nsis"
: >"$nsis/files.nsh"
: >"$nsis/unfiles.nsh"
while IFS= read -r dir; do
    win=${dir#.}
    win=${win//\//\\}
    echo "SetOutPath \"\$INSTDIR$win\"" >>"$nsis/files.nsh"
    while IFS= read -r file; do
        echo "File \"$(readlink -f "$folder/$dir/$file")\"" >>"$nsis/files.nsh"
        echo "Delete \"\$INSTDIR$win\\$file\"" >>"$nsis/unfiles.nsh"
    done < <(cd "$folder/$dir" && find . -maxdepth 1 -type f -printf '%f\n' | sort)
done < <(cd "$folder" && find . -type d | sort)
(cd "$folder" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
    win=${dir#.}
    echo "RMDir \"\$INSTDIR${win//\//\\}\"" >>"$nsis/unfiles.nsh"
done
setup="$build/$name-setup.exe"
makensis -V2 -DVERSION="$version" -DFILES="$repo/$nsis/files.nsh" \
    -DUNFILES="$repo/$nsis/unfiles.nsh" -DICON="$repo/$build/packaging/windows/kelvaro-velmora.ico" \
    -DSIZE_KB="$(du -sk "$folder" | cut -f1)" -DOUTFILE="$repo/$setup" \
    packaging/windows/installer.nsi
echo "$setup: $(du -k "$setup" | cut -f1) kB"

echo "== the installer and the program under Wine"
WINEPREFIX="$repo/$build/wine-check" KV_SCREENSHOTS="$shots" \
    bash tests/windows/installer-check.sh "$setup" "$folder"
