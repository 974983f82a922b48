#!/usr/bin/env bash
# Runs a Windows program under Wine: CTest's emulator in the Windows build, and the scripts' way
# of starting the program. The Wine prefix is WINEPREFIX (a private one; it is made on first
# use), without Wine's .NET and browser engine, without Wine's debug chatter, and without the
# Wine tool that would copy Start-menu entries and file types into the Linux desktop.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# KV_WINE_DLL_DIRS, when set, lists the folders (Unix paths, colon-separated) where the program's
# DLLs lie, such as Qt's and MinGW's runtime; they reach Wine's search path through drive Z:,
# where a new prefix sees the whole Unix file system.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name a private Wine prefix}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

# The first program makes the prefix; the others wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            "$wine" wineboot --init >/dev/null 2>&1
            "$(dirname "$wine")/wineserver" -w
        fi
    ) 9>"$WINEPREFIX.lock"
fi
if [ -n "${KV_WINE_DLL_DIRS:-}" ]; then
    IFS=: read -r -a dirs <<<"$KV_WINE_DLL_DIRS"
    for d in "${dirs[@]}"; do WINEPATH="${WINEPATH:+$WINEPATH;}Z:${d//\//\\}"; done
    export WINEPATH
fi
exec "$wine" "$@"
