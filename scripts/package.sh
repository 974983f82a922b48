#!/usr/bin/env bash
# Builds the Debian package from a clean release build, with Debian's hardening flags:
#   scripts/package.sh    ->  build-package/kelvaro-velmora_<version>-1_<arch>.deb
# It installs what it needs first (dpkg-dev to compute the package's dependencies).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dpkg-dev file

rm -rf build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_TOOLS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j2
(cd build-package && cpack -G DEB)
ls build-package/*.deb
