#!/usr/bin/env bash
# Builds the Debian package and checks it as a person's system would meet it:
#   - the desktop entry and the software-centre metadata it carries validate cleanly;
#   - lintian finds no error in it;
#   - apt installs it with its dependencies; the desktop then knows reading files as the
#     program's own file type and opens them with its desktop entry;
#   - the installed program answers --version, starts on a private X server and shows its main
#     window, and ends when asked (File, Exit);
#   - apt removes it again and nothing of it is left.
# CI runs it; it installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh lintian desktop-file-utils appstream xvfb xdotool shared-mime-info \
    libfile-mimeinfo-perl libxml2-utils
bash scripts/package.sh

deb=$(ls build-package/kelvaro-velmora_*.deb)
echo "== $deb: $(du -k "$deb" | cut -f1) kB"
dpkg-deb --field "$deb" Package Version Architecture Depends

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "== what the package holds"
dpkg-deb --contents "$deb" | awk '{print $6}'
dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
grep -qx 'MimeType=application/x-kelvaro-velmora-reading;' "$work"/root/usr/share/applications/*.desktop ||
    { echo "the desktop entry does not list the reading file type" >&2; exit 1; }
grep -q '^Exec=kelvaro-velmora %f$' "$work"/root/usr/share/applications/*.desktop ||
    { echo "the desktop entry does not take a file" >&2; exit 1; }
xmllint --noout "$work"/root/usr/share/mime/packages/kelvaro-velmora.xml
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

echo "== lintian"
lintian --fail-on error --no-tag-display-limit "$deb"

echo "== install"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb"
test -x /usr/bin/kelvaro-velmora
echo "version: $(/usr/bin/kelvaro-velmora --version)"

echo "== the reading file type"
touch "$work/x.vlm"
type=$(xdg-mime query filetype "$work/x.vlm")
opener=$(xdg-mime query default application/x-kelvaro-velmora-reading)
echo "x.vlm is $type, opened by $opener"
[ "$type" = application/x-kelvaro-velmora-reading ] ||
    { echo "the desktop does not know reading files (xdg-mime says $type)" >&2; exit 1; }
[ "$opener" = com.kelvarovelmora.KelvaroVelmora.desktop ] ||
    { echo "reading files are not opened by the program (xdg-mime says '$opener')" >&2; exit 1; }

echo "== the installed program on a private X server"
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do grep -q '[0-9]' "$work/display" 2>/dev/null && break; sleep 0.1; done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb /usr/bin/kelvaro-velmora &
program=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Kelvaro Velmora v1.15$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the installed program showed no main window" >&2; exit 1; }
echo "main window: $(xdotool getwindowname "$window")"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
    kill "$program"
    echo "the installed program did not end when asked" >&2
    exit 1
fi
wait "$program"
echo "it ended when asked"

echo "== remove"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kelvaro-velmora
left=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' |
       while read -r f; do [ -e "$f" ] && echo "$f"; done || true)
if [ -n "$left" ]; then
    echo "left behind after removal: $left" >&2
    exit 1
fi
echo "nothing of the package is left"
