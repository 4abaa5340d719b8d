#!/usr/bin/env bash
# The real program under a virtual X server with a status area, driven as a person would:
# typing, the keys, the clipboard, the tray icon and its menu, quitting; then a start
# with --hide. Usage: e2e_test.sh <path of the brivelo executable>
set -euo pipefail

readonly SKIP=77
program=${1:?usage: e2e_test.sh <brivelo executable>}

for tool in Xvfb xdotool xclip trayer setxkbmap; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)" >&2
        exit "$SKIP"
    fi
done

source "$(dirname "$0")/../../../scripts/x_session.sh"
work=$(mktemp -d)
cleanup() {
    stop_background
    rm -rf "$work"
}
trap cleanup EXIT

# The program finds its dictionary in ../Resources beside its own directory; it reads its
# own path from the system, so it is copied, not linked.
mkdir -p "$work/bin" "$work/Resources"
cp "$program" "$work/bin/brivelo"
printf '%s\n' 'hundo ;Hund' 'kato ;Katze' 'akvo ;Wasser' 'birdo ;Vogel' 'domo ;Haus' \
    'sxati ;mögen, gern haben' 'tablo ;Tisch' 'ekzerco ;Übung' >"$work/Resources/esperanto.txt"
printf '%s\n' 'Hund ;hundo' 'Katze ;kato' 'Wasser ;akvo' 'Vogel ;birdo' 'Haus ;domo' \
    'gern haben ;sxati' 'Tisch ;tablo' 'Zebra ;zebro' 'Übung ;ekzerco' >"$work/Resources/deutsch.txt"

start_x_session 70 170 "$work"
# A German layout, so that capitals with umlauts are typed as a German keyboard does.
setxkbmap de

# No session bus here: the status area is found through X alone.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export LC_ALL=C.UTF-8
unset LANGUAGE
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

main_window() { xdotool search --onlyvisible --name '^Brivelo 1\.1 - ' 2>/dev/null | head -n 1; }
no_main_window() { [ -z "$(main_window)" ]; }

# The program's icon in the status area: a small mapped window of the program.
tray_icon() {
    local w
    for w in $(xdotool search --onlyvisible --class brivelo 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if ((WIDTH <= 64 && HEIGHT <= 64)); then
            echo "$w $X $Y $WIDTH $HEIGHT"
            return 0
        fi
    done
    return 1
}

# The tray menu: a mapped window of the program with four items stacked.
tray_menu() {
    local w
    for w in $(xdotool search --onlyvisible --class brivelo 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if ((WIDTH > 64 && HEIGHT > 40 && HEIGHT < 300)); then
            echo "$w $X $Y $WIDTH $HEIGHT"
            return 0
        fi
    done
    return 1
}

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

# Presses keys until the clipboard holds the expected text (the search may still be due).
expect_clipboard() {
    local expected=$1
    shift
    local deadline=$((SECONDS + 15)) got
    while :; do
        xdotool key --clearmodifiers "$@"
        sleep 0.15
        got=$(clipboard)
        [ "$got" = "$expected" ] && return 0
        ((SECONDS < deadline)) || fail "after $*: clipboard '$got', expected '$expected'"
    done
}

click_tray() {
    local icon
    icon=$(wait_for 20 tray_icon >/dev/null && tray_icon) || fail "no tray icon"
    read -r _ x y w h <<<"$icon"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"
}

quit_from_tray_menu() {
    click_tray 3
    local menu
    menu=$(wait_for 20 tray_menu >/dev/null && tray_menu) || fail "the tray menu did not open"
    read -r _ x y w h <<<"$menu"
    # The last of the four items.
    xdotool mousemove $((x + w / 2)) $((y + h * 7 / 8)) click 1
}

expect_exit_0() {
    local pid=$1 status=0
    local deadline=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not end"
        sleep 0.1
    done
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "exit status $status"
}

echo "== shown: typing, keys, clipboard, tray"
"$work/bin/brivelo" >"$work/run1.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 main_window >/dev/null || fail "no main window: $(cat "$work/run1.log")"
window=$(main_window)
xdotool windowfocus --sync "$window"

# The first search runs by itself.
expect_clipboard 'akvo = Wasser' F1
expect_clipboard 'gern haben = sxati' F2
xdotool type --delay 40 'kato'
expect_clipboard 'kato = Katze' F1
expect_clipboard 'Katze = kato' F2
xdotool key Down
expect_clipboard 'sxati = mögen, gern haben' F1
xdotool key Page_Up
expect_clipboard 'birdo = Vogel' F1
xdotool key Page_Down
expect_clipboard 'sxati = mögen, gern haben' F1
xdotool key End
expect_clipboard 'tablo = Tisch' F1
expect_clipboard 'Übung = ekzerco' F2
xdotool key Home
expect_clipboard 'akvo = Wasser' F1
expect_clipboard 'kato' ctrl+c
xdotool key --clearmodifiers Escape
expect_clipboard '' ctrl+c
xdotool type --delay 40 'Übung'
expect_clipboard 'Übung = ekzerco' F2
expect_clipboard 'Übung' ctrl+x
expect_clipboard '' ctrl+c
expect_clipboard 'akvo = Wasser' F1
# x-notation typed
xdotool type --delay 40 'sxati'
expect_clipboard 'sxati = mögen, gern haben' F1
xdotool key --clearmodifiers Escape
# Pasting a word looks it up.
printf 'hundo' | xclip -selection clipboard -i
xdotool key --clearmodifiers ctrl+v
expect_clipboard 'hundo = Hund' F1
expect_clipboard 'hundo' ctrl+c

# A click on the icon hides the window and shows it again.
click_tray 1
wait_for 20 no_main_window || fail "a click on the tray icon did not hide the window"
click_tray 1
wait_for 20 main_window >/dev/null || fail "a click on the tray icon did not show the window"
window=$(main_window)
xdotool windowfocus --sync "$window"
expect_clipboard 'hundo' ctrl+c

quit_from_tray_menu
expect_exit_0 "$app"

echo "== started with --hide"
"$work/bin/brivelo" --hide >"$work/run2.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 tray_icon >/dev/null || fail "no tray icon: $(cat "$work/run2.log")"
# Long enough for the first search; the window must stay unmapped throughout.
for _ in $(seq 10); do
    no_main_window || fail "started with --hide, yet a window is shown"
    sleep 0.1
done
quit_from_tray_menu
expect_exit_0 "$app"
grep -q 'no status area' "$work/run1.log" "$work/run2.log" &&
    fail "the program did not find the status area"

echo "== a dictionary file missing: the error report, then on or out"
rm "$work/Resources/esperanto.txt"
report() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Brivelo$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if ((WIDTH > 64)); then
            echo "$w"
            return 0
        fi
    done
    return 1
}
for answer in Return Escape; do
    "$work/bin/brivelo" >"$work/run3.log" 2>&1 &
    app=$!
    pids+=($app)
    wait_for 20 report >/dev/null || fail "no error report: $(cat "$work/run3.log")"
    xdotool windowfocus --sync "$(report)"
    xdotool key --clearmodifiers "$answer"
    if [ "$answer" = Return ]; then
        # OK: the program goes on with what it could load.
        wait_for 20 main_window >/dev/null || fail "no main window after the error report"
        xdotool windowfocus --sync "$(main_window)"
        expect_clipboard 'gern haben = sxati' F2
        printf 'kept' | xclip -selection clipboard -i
        xdotool key F1
        sleep 0.3
        [ "$(clipboard)" = kept ] || fail "F1 with an empty list changed the clipboard"
        quit_from_tray_menu
        expect_exit_0 "$app"
    else
        # Abort: the program ends at once with status 1.
        status=0
        wait_for 20 eval '! kill -0 $app 2>/dev/null' || fail "Abort did not end the program"
        wait "$app" || status=$?
        [ "$status" = 1 ] || fail "Abort ended with status $status"
    fi
done

echo "PASS"
