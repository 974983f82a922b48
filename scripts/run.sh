#!/usr/bin/env bash
# Builds the program (installing what it needs first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# xdg-utils hands web addresses to the default browser.
bash scripts/deps.sh xdg-utils
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_TOOLS=OFF
cmake --build build-release -j2
exec build-release/kelvaro-velmora
