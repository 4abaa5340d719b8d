#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Looking a word up from another program under a Wayland compositor (headless sway): a word
# in the primary selection and `brivelo --selection` while Brivelo runs hidden, then
# `brivelo --search=...`; each time the window comes up, focused, on the base form's entry.
# Here a program without a focused window is told no selection: --selection asks wl-paste.
# Usage: lookup_wayland_e2e.sh <path of the brivelo executable>
set -euo pipefail

program=${1:?usage: lookup_wayland_e2e.sh <brivelo executable>}

source "$(dirname "$0")/../../../tests/session/wayland_session.sh"
require_wayland_tools
source "$(dirname "$0")/fixture.sh"
open_work_folder

lay_out_program "$program" "$work"
start_wayland_session "$work"
start_session_bus "$work"
start_sni_watcher "$work"

# A later start hands its text over and ends at once, with status 0.
hand_over() {
    local status=0
    timeout 20 "$work/bin/brivelo" "$@" >>"$work/later.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "brivelo $* ended with status $status: $(cat "$work/later.log")"
}

echo "== hidden, then --selection"
"$work/bin/brivelo" --hide >"$work/run.log" 2>&1 &
app=$!
pids+=($app)
sni_tray wait 20 || fail "no tray icon: $(cat "$work/run.log")"
no_window || fail "started with --hide, yet a window is shown: $(sway_windows)"
wl-copy --primary --foreground 'katojn,' 2>"$work/wl-copy.log" &
copier=$!
pids+=($copier)
wait_for 10 eval '[ "$(wl-paste --primary --no-newline 2>/dev/null)" = katojn, ]' ||
    fail "wl-copy did not take the primary selection: $(cat "$work/wl-copy.log")"
hand_over --selection
kill "$copier"
wait_for 20 main_window_focused || fail "--selection did not bring the window up: $(sway_windows)"
expect_clipboard 'kato = Katze' F1
# the field keeps the text as handed over; the list lands on its base form
expect_clipboard 'katojn' ctrl+c

echo "== --search"
hand_over --search=hundoj
expect_clipboard 'hundo = Hund' F1
expect_clipboard 'hundoj' ctrl+c

kill "$app"
wait "$app" 2>/dev/null || true
echo "PASS"
