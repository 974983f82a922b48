#!/usr/bin/env bash
# The real Windows program under Wine, on a private X server, driven from outside as a person
# would drive it, with the keyboard:
#   - it starts and shows its main window, "Kelvaro Velmora v1.15";
#   - a second copy shows "Application is already running" (a message box titled "Kelvaro
#     Velmora") and ends when it is answered; the first copy stays as it was;
#   - a name typed into the main window and Enter give a reading in the display window;
#   - Print there, then Save in the report window, through Windows' own save dialog, writes the
#     reading file, byte for byte as it should be;
#   - Exit ends the program;
#   - a copy that dies (killed) does not keep the next one from starting;
#   - in a new run the open command, through Windows' own open dialog, reads the file back and
#     gives the reading again: saved once more, the file is the same;
#   - the update reminder's day lies in the registry, HKCU\Software\kelvaro-velmora\Settings;
#   - with --double-click (for an installed program), the command registered for reading files
#     (.vlm), which a double click runs, starts the program with that reading on screen.
#   program-check.sh [--double-click] PROGRAM.exe [SCREENSHOT_FOLDER]
# WINEPREFIX names the Wine prefix to use (tests/windows/wine-run.sh makes it when new). With a
# screenshot folder, pictures of the main window and of a reading are left there.
set -euo pipefail
usage="usage: program-check.sh [--double-click] PROGRAM.exe [SCREENSHOT_FOLDER]"
double_click=
if [ "${1:-}" = "--double-click" ]; then
    double_click=1
    shift
fi
program=$(readlink -f "${1:?$usage}")
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
run="$here/wine-run.sh"
: "${WINEPREFIX:?WINEPREFIX must name a private Wine prefix}"
export WINEPREFIX
wineserver=$(dirname "$(command -v wine64 || echo /usr/lib/wine/wine64)")/wineserver

work=$(mktemp -d)
xvfb=
copies=()
cleanup() {
    for p in "${copies[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    "$wineserver" -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# --- a private X server, without a window manager: Wine's windows are its top-level windows
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do grep -q '[0-9]' "$work/display" 2>/dev/null && break; sleep 0.1; done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"

# --- helpers
title='^Kelvaro Velmora v1\.15$'
# The viewable windows whose title matches, one per line.
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
width() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Width: *//p'; }
# Waits up to a minute for a viewable window of that title and width: the display window is
# wider than the main window, which a start with a file shows first.
await_wide_window() {
    local pattern=$1 wide=$2 what=$3 w
    for _ in $(seq 600); do
        for w in $(windows "$pattern"); do
            [ "$(width "$w")" = "$wide" ] && echo "$w" && return
        done
        sleep 0.1
    done
    fail "no $what appeared"
}
# Waits up to a minute for a viewable window of that title other than those named after it.
await_window() {
    local pattern=$1 what=$2 w
    shift 2
    for _ in $(seq 600); do
        for w in $(windows "$pattern"); do
            case " $* " in *" $w "*) ;; *) echo "$w"; return ;; esac
        done
        sleep 0.1
    done
    fail "no $what appeared"
}
await_gone() {
    for _ in $(seq 600); do viewable "$1" || return 0; sleep 0.1; done
    fail "$2 did not go away"
}
await_exit() {
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "$2 did not end"
}
keys() {
    local w=$1
    shift
    timeout 10 xdotool windowfocus --sync "$w" || fail "window $w took no focus"
    sleep 0.3
    xdotool "$@"
}
# Starts a copy of the program (or the given command); its process is $started.
start_copy() {
    [ $# -gt 0 ] || set -- "$program"
    "$run" "$@" >>"$work/program.log" 2>&1 &
    started=$!
    disown "$started"  # its end is watched here, not reported by the shell
    copies+=("$started")
}
shot() { [ -z "$shots" ] || import -window "$1" "$shots/$2"; }
# Reading file bytes: each line shifted up by 85, then CR LF.
encoded() {
    local line
    for line in "$@"; do
        python3 -c 'import sys; sys.stdout.buffer.write(bytes(ord(c) + 85 for c in sys.argv[1]) + b"\r\n")' "$line"
    done
}
# Print on the display window, then Save in the report window: returns when the file is written.
save_reading() {
    local display=$1 file=$2 report dialog
    keys "$display" key alt+p
    report=$(await_window "$title" "report window" "$main" "$display")
    keys "$report" key alt+s
    dialog=$(await_window '^Kelvaro Velmora$' "save dialog")
    keys "$dialog" type --delay 20 "Z:${file//\//\\}"
    xdotool key Return
    await_gone "$dialog" "the save dialog"
    for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
    keys "$report" key Escape
    await_gone "$report" "the report window"
}

name="ANNA LINDQVIST"
encoded "$name" 1 January 1900 >"$work/expected.vlm"

echo "== first run: the main window"
start_copy
first=$started
main=$(await_window "$title" "main window")
echo "main window: $(xdotool getwindowname "$main")"
sleep 1
shot "$main" windows-main.png

echo "== a second copy"
start_copy
second=$started
box=$(await_window '^Kelvaro Velmora$' "message box of the second copy")
[ "$(windows "$title" | wc -l)" -eq 1 ] || fail "the second copy showed a window of its own"
keys "$box" key Return
await_exit "$second" "the second copy"
viewable "$main" || fail "the first copy's main window went away"
echo "it said so and ended; the first copy is as it was"

echo "== a reading, saved"
keys "$main" type --delay 40 "anna lindqvist"
xdotool key Return
display=$(await_window "$title" "display window" "$main")
await_gone "$main" "the main window (a reading hides it)"
display_width=$(width "$display")
echo "display window: $(xdotool getwindowname "$display")"
sleep 1
shot "$display" windows-reading.png
save_reading "$display" "$work/first.vlm"
cmp "$work/expected.vlm" "$work/first.vlm" || fail "the saved reading file is not as expected"
echo "saved: $(od -An -tx1 "$work/first.vlm" | tr -s ' \n' ' ')"

echo "== back and exit"
keys "$display" key alt+b
await_gone "$display" "the display window"
main=$(await_window "$title" "main window after Back")
keys "$main" key alt+e
await_exit "$first" "the program after Exit"
echo "it ended"

echo "== a copy that dies leaves nothing that blocks"
start_copy
dying=$started
main=$(await_window "$title" "main window")
kill -9 "$dying"
await_exit "$dying" "the killed copy"
await_gone "$main" "the killed copy's window"

echo "== a new run opens the saved file"
start_copy
third=$started
main=$(await_window "$title" "main window of the run after the killed one")
keys "$main" key alt+f
sleep 0.5
xdotool key Return  # the first entry: open a saved reading
dialog=$(await_window '^Select the source file$' "open dialog")
keys "$dialog" type --delay 20 "Z:${work//\//\\}\\first.vlm"
xdotool key Return
display=$(await_window "$title" "display window of the opened reading" "$main")
save_reading "$display" "$work/again.vlm"
cmp "$work/first.vlm" "$work/again.vlm" || fail "the reading opened from the file is not the one saved"
echo "the opened reading saves to the same bytes"
keys "$display" key alt+b
await_gone "$display" "the display window"
main=$(await_window "$title" "main window after Back")
keys "$main" key alt+e
await_exit "$third" "the program after Exit"

if [ -n "$double_click" ]; then
    echo "== a reading file opened as a double click opens it"
    # Wine's shell does not look among the user's own file types (HKCU\Software\Classes), as
    # Windows' does; so the command registered there is run here as Windows' shell would run it.
    command=$("$run" reg query 'HKCU\Software\Classes\KelvaroVelmora.Reading\shell\open\command' \
              /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    pattern='^"([^"]+)" "%1"$'
    [[ "$command" =~ $pattern ]] ||
        fail "the reading files' command is not \"PROGRAM\" \"%1\": $command"
    echo "registered: $command"
    start_copy "${BASH_REMATCH[1]}" "Z:${work//\//\\}\\first.vlm"
    opened=$started
    display=$(await_wide_window "$title" "$display_width" "display window of the reading opened")
    main=
    save_reading "$display" "$work/shell.vlm"
    cmp "$work/first.vlm" "$work/shell.vlm" || fail "the reading opened by its file type is not the one saved"
    echo "the program started with the reading on screen, which saves to the same bytes"
    keys "$display" key alt+b
    await_gone "$display" "the display window"
    main=$(await_window "$title" "main window after Back")
    keys "$main" key alt+e
    await_exit "$opened" "the program after Exit"
fi

echo "== the registry"
"$run" reg query 'HKCU\Software\kelvaro-velmora\Settings' >"$work/reg.txt" 2>&1 ||
    fail "no settings under HKCU\\Software\\kelvaro-velmora\\Settings"
grep -q REG_SZ "$work/reg.txt" || fail "the reminder's day is not a string value"
echo "the reminder's day is a string value under HKCU\\Software\\kelvaro-velmora\\Settings"
echo "program check: all passed"
