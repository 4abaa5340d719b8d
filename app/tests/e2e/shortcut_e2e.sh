#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The look-up key under a virtual X server, with the real program: another X client owns
# the primary selection with "Häusern", Brivelo runs hidden, and Control+Alt+W pressed
# with xdotool brings the window up on Haus, which F2 copies. The key is let go when the
# program ends; a key another program holds already is reported in one line while the
# program runs on; switched off in the settings file, the key is not claimed at all.
# Usage: shortcut_e2e.sh <path of the brivelo executable> [xembed|sni] [screenshot folder]
set -euo pipefail

program=${1:?usage: shortcut_e2e.sh <brivelo executable> [xembed|sni] [screenshot folder]}
tray=${2:-xembed}
shots=${3:-}

source "$(dirname "$0")/../../../tests/session/x_session.sh"
source "$(dirname "$0")/fixture.sh"
require_commands Xvfb xdotool xclip
case $tray in
    xembed) require_commands trayer ;;
    sni) require_commands dbus-daemon && require_python_module dbus_next python3-dbus-next ;;
esac
[ -r /usr/share/hunspell/de_DE.aff ] && [ -r /usr/share/hunspell/de_DE.dic ] ||
    skip "hunspell-de-de is not installed (Häusern needs its base form)"
open_work_folder
lay_out_program "$program" "$work"
start_x_session 271 370 "$work" "$tray"
# Settings of the test's own, never the user's.
export XDG_CONFIG_HOME=$work/config
readonly holder=$(dirname "$0")/key_holder.py

screenshot() {
    [ -n "$shots" ] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png"
}

# Starts the program hidden; its look-up key is claimed once the status area has its icon
# (the key is claimed right after the window is made, before the icon shows).
start_hidden() {
    "$work/bin/brivelo" --hide >"$1" 2>&1 &
    app=$!
    pids+=($app)
    if [ "$tray" = sni ]; then
        sni_tray wait 20 || fail "no tray icon: $(cat "$1")"
    else
        wait_for 20 tray_icon >/dev/null || fail "no tray icon: $(cat "$1")"
    fi
    no_main_window || fail "started with --hide, yet a window is shown"
}

hide_window() {
    if [ "$tray" = sni ]; then
        sni_tray click 'Fenster verbergen / Kaŝu fenestron'
    else
        local icon
        icon=$(tray_icon) || fail "no tray icon"
        read -r _ x y w h <<<"$icon"
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    fi
    wait_for 20 no_main_window || fail "the window did not hide"
}

stop_app() {
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# A second X client tries to hold Control+Alt+W: $held is ready, or refused when it cannot.
hold_key() {
    "$system_python" "$holder" "$@" >"$work/holder.log" 2>&1 &
    holder_pid=$!
    pids+=($holder_pid)
    wait_for 20 grep -q 'ready\|refused' "$work/holder.log" ||
        fail "the key holder did not start: $(cat "$work/holder.log")"
    held=$(cat "$work/holder.log")
}
release_key() {
    kill "$holder_pid"
    wait "$holder_pid" 2>/dev/null || true
}

echo "== Control+Alt+W looks up the selection another client owns"
start_hidden "$work/run.log"
printf 'Häusern' | xclip -selection primary -i
printf 'untouched' | xclip -selection clipboard -i
xdotool key --clearmodifiers ctrl+alt+w
wait_for 20 main_window >/dev/null || fail "the key did not bring the window up: $(cat "$work/run.log")"
screenshot key-haeusern
xdotool windowfocus --sync "$(main_window)"
expect_clipboard 'Haus = domo' F2
# Held with every state of the lock keys: the key works with NumLock or CapsLock on.
for locks in plain caps num caps+num; do
    hold_key w "$locks"
    [ "$held" = refused ] || fail "another client could grab the key with $locks lock keys"
    release_key
done

echo "== again, the window hidden first"
printf 'hundojn' | xclip -selection primary -i
hide_window
xdotool key --clearmodifiers ctrl+alt+w
wait_for 20 main_window >/dev/null || fail "the key did not bring the hidden window up"
xdotool windowfocus --sync "$(main_window)"
expect_clipboard 'hundo = Hund' F1
grep -q 'look-up key' "$work/run.log" && fail "a report where the key was had: $(cat "$work/run.log")"

echo "== the key is let go when the program ends"
stop_app
hold_key
[ "$held" = ready ] || fail "the key stays grabbed after the program ended"

if [ "$tray" = sni ]; then
    echo "== the tray item lets the key go and claims it again"
    readonly key_item='Auswahl nachschlagen mit Ctrl+Alt+W / Serĉi la elekton per Ctrl+Alt+W'
    release_key
    start_hidden "$work/run1.log"
    sni_tray click "$key_item"
    wait_for 20 grep -qx 'Enabled=false' "$XDG_CONFIG_HOME/brivelo/brivelo.conf" ||
        fail "the settings file does not say so: $(cat "$XDG_CONFIG_HOME/brivelo/brivelo.conf")"
    hold_key
    [ "$held" = ready ] || fail "switched off in the menu, the key stays grabbed"
    release_key
    sni_tray click "$key_item"
    wait_for 20 grep -qx 'Enabled=true' "$XDG_CONFIG_HOME/brivelo/brivelo.conf" || fail "not switched on again"
    hold_key
    [ "$held" = refused ] || fail "switched on again in the menu, the key is not claimed"
    release_key
    stop_app
    rm -f "$XDG_CONFIG_HOME/brivelo/brivelo.conf"
    hold_key  # held again for the next step
fi

echo "== a key another program holds: one line, and the program runs on"
start_hidden "$work/run2.log"
sleep 1
kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/run2.log")"
reports=$(grep -c 'look-up key' "$work/run2.log" || true)
[ "$reports" = 1 ] || fail "expected one report, got: $(cat "$work/run2.log")"
grep -qx 'Brivelo: the look-up key Ctrl+Alt+W: another program holds it already; the program runs on without it.' \
    "$work/run2.log" || fail "the report reads: $(cat "$work/run2.log")"
timeout 20 "$work/bin/brivelo" --search=katzen >/dev/null 2>&1 || fail "the running program does not answer"
wait_for 20 main_window >/dev/null || fail "the window did not come up for --search"
xdotool windowfocus --sync "$(main_window)"
expect_clipboard 'Katze = kato' F2
stop_app
release_key

echo "== switched off in the settings file, the key is left to others; letters on"
mkdir -p "$XDG_CONFIG_HOME/brivelo"
printf '[LookUpKey]\nEnabled=false\n[Display]\nEsperantoLetters=true\n' >"$XDG_CONFIG_HOME/brivelo/brivelo.conf"
start_hidden "$work/run3.log"
hold_key
[ "$held" = ready ] || fail "the key was claimed though switched off"
! grep -q 'look-up key' "$work/run3.log" || fail "a report: $(cat "$work/run3.log")"
# The letters setting: F1 copies the Esperanto headword with its letters, F2 the
# translation; the search read the x-notation as ever.
timeout 20 "$work/bin/brivelo" --search=sxatis >/dev/null 2>&1 || fail "the running program does not answer"
wait_for 20 main_window >/dev/null || fail "the window did not come up for --search"
xdotool windowfocus --sync "$(main_window)"
expect_clipboard 'ŝati = mögen, gern haben' F1
screenshot letters-sxatis
stop_app

echo "PASS"
