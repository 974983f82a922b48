#!/usr/bin/env bash
# The Windows installer under Wine, for a user who has never had the program:
#   - a silent install (/S) asks for no administrator: the program's folder lands in the user's
#     own programs folder, file for file as it was made, with a Start-menu entry, an entry in the
#     user's list of installed programs, and reading files (.vlm) as a file type of the program;
#   - the program starts from where it was installed and passes program-check.sh, and a reading
#     file opened through Windows' shell, as a double click opens it, opens in it;
#   - a silent uninstall leaves nothing behind: no file, folder or registry entry of the program
#     or of its installer, and no other file that was not there before the install.
#   installer-check.sh SETUP.exe FOLDER
# FOLDER is the program's folder the installer was made from. WINEPREFIX names a Wine prefix
# that this check makes anew.
set -euo pipefail
setup=$(readlink -f "${1:?usage: installer-check.sh SETUP.exe FOLDER}")
folder=$(readlink -f "${2:?usage: installer-check.sh SETUP.exe FOLDER}")
here=$(cd "$(dirname "$0")" && pwd)
run="$here/wine-run.sh"
: "${WINEPREFIX:?WINEPREFIX must name a Wine prefix to make anew}"
export WINEPREFIX
wineserver=$(dirname "$(command -v wine64 || echo /usr/lib/wine/wine64)")/wineserver
work=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# Every file and folder of the prefix's drive C:, without the temporary folders that come and go.
files() { (cd "$WINEPREFIX/drive_c" && find . -path '*/[Tt]emp' -prune -o -print | sort); }
# What the registry holds about the program, once Wine has written it out.
traces() {
    "$wineserver" -w
    grep -i -E 'kelvaro|velmora|\\\.vlm' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" || true
}

rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
"$run" wineboot --init >/dev/null 2>&1
"$wineserver" -w
files >"$work/before.txt"
[ -z "$(traces)" ] || fail "a new prefix already knows the program"

echo "== silent install"
"$run" "$setup" /S
"$wineserver" -w
profile=$(cd "$WINEPREFIX/drive_c/users" && ls -d */ | grep -v -x 'Public/' | head -1)
profile="$WINEPREFIX/drive_c/users/${profile%/}"
installed="$profile/AppData/Local/Programs/Kelvaro Velmora"
[ -d "$installed" ] || fail "nothing in the user's programs folder"
diff <(cd "$folder" && find . -type f | sort) \
     <(cd "$installed" && find . -type f ! -name uninstall.exe | sort) ||
    fail "the installed folder differs from the program's folder"
while IFS= read -r f; do
    cmp -s "$folder/$f" "$installed/$f" || fail "$f was installed changed"
done < <(cd "$folder" && find . -type f)
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvaro Velmora.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KelvaroVelmora'
"$run" reg query "$key" >"$work/uninstall-key.txt" 2>&1 || fail "no entry among installed programs"
grep -q 'QuietUninstallString' "$work/uninstall-key.txt" || fail "the entry has no silent uninstall"
"$run" reg query 'HKCU\Software\Classes\.vlm' >"$work/vlm.txt" 2>&1 || fail "no .vlm file type"
grep -q 'KelvaroVelmora.Reading' "$work/vlm.txt" || fail ".vlm is not the program's file type"
[ -n "$(traces)" ] || fail "the registry knows nothing of the install"
echo "installed: $(cd "$installed" && find . -type f | wc -l) files in ${installed#"$WINEPREFIX"/}"
echo "Start-menu entry, uninstall entry and the .vlm file type are there"

echo "== the installed program"
bash "$here/program-check.sh" --double-click "$installed/kelvaro-velmora.exe" ${KV_SCREENSHOTS:+"$KV_SCREENSHOTS"}

echo "== silent uninstall"
"$run" "$installed/uninstall.exe" /S
"$wineserver" -w  # the uninstaller runs from a copy of itself, which ends later
files >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt")
[ -z "$left" ] || fail "left behind: $left"
left=$(traces)
[ -z "$left" ] || fail "left in the registry: $left"
echo "nothing is left: the user's files and registry are as before the install"
