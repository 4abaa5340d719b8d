#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The activation token under a Wayland compositor that implements xdg-activation (headless
# sway): a later start given XDG_ACTIVATION_TOKEN, as a launcher gives it, hands it on over
# the single-instance socket, and the running Brivelo activates its window with it (the
# request is read from the Wayland protocol log of the running program), coming to the
# front from behind another window.
# Usage: activation_e2e.sh <path of the brivelo executable>
set -euo pipefail

program=${1:?usage: activation_e2e.sh <brivelo executable>}

source "$(dirname "$0")/../../../tests/session/wayland_session.sh"
require_wayland_tools
source "$(dirname "$0")/fixture.sh"
open_work_folder
lay_out_program "$program" "$work"
start_wayland_session "$work"
start_session_bus "$work"
start_sni_watcher "$work"
export XDG_CONFIG_HOME=$work/config
readonly token=brivelo-test-token-42

# The running program logs its Wayland requests: the activation shows there.
WAYLAND_DEBUG=client "$work/bin/brivelo" >"$work/run.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 main_window_focused || fail "the window did not come up: $(sway_windows)"
grep -q "activate(\"$token\"" "$work/run.log" && fail "the token is known before it was sent"

echo "== a later start with a token, the window behind another"
mkdir -m 700 "$work/other-runtime"
XDG_RUNTIME_DIR=$work/other-runtime XDG_CONFIG_HOME=$work/other-config \
    "$work/bin/brivelo" >"$work/other.log" 2>&1 &
other=$!
pids+=($other)
focused_is() { [ "$(sway_focused_pid)" = "$1" ]; }
wait_for 20 focused_is "$other" || fail "the other window did not take the focus: $(sway_focused_pid)"
status=0
XDG_ACTIVATION_TOKEN=$token timeout 20 "$work/bin/brivelo" --search=kato >"$work/later.log" 2>&1 ||
    status=$?
[ "$status" = 0 ] || fail "a later start ended with status $status: $(cat "$work/later.log")"
wait_for 20 focused_is "$app" || fail "the window did not come to the front: $(sway_focused_pid)"
wait_for 10 grep -q "xdg_activation_v1@[0-9]*\.activate(\"$token\"" "$work/run.log" ||
    fail "the running program did not activate its window with the token"
kill "$other"
wait "$other" 2>/dev/null || true
expect_clipboard 'kato = Katze' F1

kill "$app"
wait "$app" 2>/dev/null || true
echo "PASS"
