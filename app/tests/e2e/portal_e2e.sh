#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The look-up key under a Wayland compositor (headless sway) through a desktop portal with
# global shortcuts, played by shortcuts_portal.py on the session bus: Brivelo binds the
# key with its description and the key it would like; the portal's Activated brings the
# window up, focused, on the selection's base form. A portal that refuses, and none at all,
# leave one line on standard error and a program that runs on.
# Usage: portal_e2e.sh <path of the brivelo executable>
set -euo pipefail

program=${1:?usage: portal_e2e.sh <brivelo executable>}

source "$(dirname "$0")/../../../tests/session/wayland_session.sh"
require_wayland_tools
[ -r /usr/share/hunspell/de_DE.aff ] && [ -r /usr/share/hunspell/de_DE.dic ] ||
    skip "hunspell-de-de is not installed (Häusern needs its base form)"
source "$(dirname "$0")/fixture.sh"
open_work_folder
lay_out_program "$program" "$work"
start_wayland_session "$work"
start_session_bus "$work"
start_sni_watcher "$work"
export XDG_CONFIG_HOME=$work/config
readonly portal_script=$(dirname "$0")/shortcuts_portal.py

start_portal() {
    "$system_python" "$portal_script" "$@" >"$work/portal.log" 2>&1 &
    portal=$!
    pids+=($portal)
    wait_for 20 grep -q ready "$work/portal.log" || fail "the portal did not start: $(cat "$work/portal.log")"
}
stop_portal() {
    kill "$portal"
    wait "$portal" 2>/dev/null || true
}

start_hidden() {
    "$work/bin/brivelo" --hide >"$1" 2>&1 &
    app=$!
    pids+=($app)
    sni_tray wait 20 || fail "no tray icon: $(cat "$1")"
    no_window || fail "started with --hide, yet a window is shown: $(sway_windows)"
}
stop_app() {
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# The program runs on: it still takes a text handed over by a later start.
expect_running() {
    kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$1")"
    timeout 20 "$work/bin/brivelo" --search=katzen >/dev/null 2>&1 || fail "the running program does not answer"
    wait_for 20 main_window_focused || fail "--search did not bring the window up: $(sway_windows)"
    expect_clipboard 'Katze = kato' F2
}

# Exactly one report, and it reads so.
expect_report() {
    local log=$1 reason=$2
    wait_for 20 grep -q 'look-up key' "$log" || fail "no report: $(cat "$log")"
    sleep 0.5
    [ "$(grep -c 'look-up key' "$log")" = 1 ] || fail "more than one report: $(cat "$log")"
    grep -qx "Brivelo: the look-up key Ctrl+Alt+W: $reason; the program runs on without it." "$log" ||
        fail "the report reads: $(cat "$log")"
}

echo "== the portal's Activated looks up the selection"
start_portal grant
start_hidden "$work/run.log"
wait_for 20 grep -q '^BindShortcuts' "$work/portal.log" || fail "no BindShortcuts: $(cat "$work/portal.log")"
grep -qx 'BindShortcuts look-up-selection description=Auswahl in Brivelo nachschlagen / Serĉi la elekton en Brivelo preferred_trigger=CTRL+ALT+w' \
    "$work/portal.log" || fail "the shortcut as bound: $(cat "$work/portal.log")"
wl-copy --primary --foreground 'Häusern' 2>"$work/wl-copy.log" &
copier=$!
pids+=($copier)
wait_for 10 eval '[ "$(wl-paste --primary --no-newline 2>/dev/null)" = Häusern ]' ||
    fail "wl-copy did not take the primary selection: $(cat "$work/wl-copy.log")"
sleep 0.5
kill -USR1 "$portal"
wait_for 20 main_window_focused || fail "Activated did not bring the window up: $(sway_windows) $(cat "$work/run.log")"
kill "$copier"
expect_clipboard 'Haus = domo' F2
grep -q 'look-up key' "$work/run.log" && fail "a report though the key was bound: $(cat "$work/run.log")"
stop_app
stop_portal

echo "== a portal that refuses"
start_portal refuse
start_hidden "$work/run2.log"
expect_report "$work/run2.log" 'the desktop portal refused it'
expect_running "$work/run2.log"
stop_app
stop_portal

echo "== no portal at all"
start_hidden "$work/run3.log"
expect_report "$work/run3.log" 'the desktop offers no portal for global shortcuts'
expect_running "$work/run3.log"
stop_app

echo "PASS"
