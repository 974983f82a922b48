#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; packages named
# as arguments are installed too.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev fonts-dejavu-core poppler-utils
          xvfb openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi python3-dbus qt6ct
          "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
