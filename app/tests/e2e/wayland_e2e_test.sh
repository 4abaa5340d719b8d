#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a Wayland compositor (headless sway) with a StatusNotifierItem
# status area, as GNOME with an AppIndicator extension and KDE Plasma have: the window's
# exact title, typing, both directions, the clipboard keys, the tray icon and its menu
# over D-Bus, quitting; a start with --hide and a later start that brings the window up
# with the keyboard focus. A screenshot goes to $BRIVELO_E2E_SHOTS when that is set.
# Usage: wayland_e2e_test.sh <path of the brivelo executable>
set -euo pipefail

program=${1:?usage: wayland_e2e_test.sh <brivelo executable>}

source "$(dirname "$0")/../../../tests/session/wayland_session.sh"
require_wayland_tools
require_commands grim
source "$(dirname "$0")/fixture.sh"
open_work_folder

lay_out_program "$program" "$work"
start_wayland_session "$work"
start_session_bus "$work"
start_sni_watcher "$work"

readonly title=${BRIVELO_WINDOW_TITLE:?the title the build gives the window (ctest sets it)}
readonly show_item='Fenster anzeigen / Vidu fenestron'
readonly hide_item='Fenster verbergen / Kaŝu fenestron'
readonly about_item='Über Brivelo / Pri Brivelo'
readonly quit_item='Brivelo beenden / Fermu Brivelon'
# The settings: the look-up key (on) and the Esperanto letters (off); both always enabled.
readonly settings_items='Auswahl nachschlagen mit Ctrl+Alt+W / Serĉi la elekton per Ctrl+Alt+W'$'\t1\n''Esperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ'$'\t1\n'
readonly menu_shown="$show_item"$'\t0\n'"$hide_item"$'\t1\n'"$settings_items$about_item"$'\t1\n'"$quit_item"$'\t1'
readonly menu_hidden="$show_item"$'\t1\n'"$hide_item"$'\t0\n'"$settings_items$about_item"$'\t1\n'"$quit_item"$'\t1'

sni_menu_is() { [ "$(sni_tray menu)" = "$1" ]; }
expect_menu() { wait_for 10 sni_menu_is "$1" || fail "tray menu: '$(sni_tray menu)', expected '$1'"; }

echo "== shown: title, typing, keys, clipboard"
"$work/bin/brivelo" >"$work/run1.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 main_window_focused || fail "no focused window titled '$title': $(sway_windows) $(cat "$work/run1.log")"
# The desktop finds the program's name and icon through its desktop entry's name.
swaymsg -t get_tree | grep -q '"app_id": "org.brivelo.Brivelo"' ||
    fail "the window's app_id is not org.brivelo.Brivelo"

# A compositor takes a clipboard offer only after a real key event: type first.
type_text 'kato'
expect_clipboard 'kato = Katze' F1
expect_clipboard 'Katze = kato' F2
keys Down
expect_clipboard 'sxati = mögen, gern haben' F1
keys End
expect_clipboard 'tablo = Tisch' F1
expect_clipboard 'Übung = ekzerco' F2
keys Home
expect_clipboard 'akvo = Wasser' F1
expect_clipboard 'kato' ctrl+c
expect_clipboard 'kato' ctrl+x
expect_clipboard '' ctrl+c
type_text 'Übung'
expect_clipboard 'Übung = ekzerco' F2
keys Escape
# Pasting a word looks it up.
wl-copy --foreground 'hundo' 2>"$work/wl-copy.log" &
copier=$!
pids+=($copier)
wait_for 10 eval '[ "$(clipboard)" = hundo ]' || fail "wl-copy did not take the clipboard"
keys ctrl+v
kill "$copier"
expect_clipboard 'hundo = Hund' F1
expect_clipboard 'hundo' ctrl+c
if [ -n "${BRIVELO_E2E_SHOTS:-}" ]; then
    mkdir -p "$BRIVELO_E2E_SHOTS"
    grim "$BRIVELO_E2E_SHOTS/wayland.png"
fi

echo "== the tray over D-Bus"
sni_tray wait 20 || fail "no tray icon: $(cat "$work/run1.log")"
icons=$(sni_tray icon) && grep -qx 32x32 <<<"$icons" || fail "tray icon images: $(sni_tray icon)"
expect_menu "$menu_shown"
sni_tray activate
wait_for 20 no_window || fail "a click on the tray icon did not hide the window"
expect_menu "$menu_hidden"
sni_tray activate
wait_for 20 main_window_focused || fail "a click on the tray icon did not show the window: $(sway_windows)"
expect_menu "$menu_shown"
sni_tray click "$hide_item"
wait_for 20 no_window || fail "the menu's hide item did not hide the window"
expect_menu "$menu_hidden"
sni_tray click "$show_item"
wait_for 20 main_window_focused || fail "the menu's show item did not show the window: $(sway_windows)"
expect_menu "$menu_shown"
# The text survived hiding.
expect_clipboard 'hundo' ctrl+c
sni_tray click "$quit_item"
expect_exit_0 "$app"

echo "== started with --hide; a later start brings the window up"
"$work/bin/brivelo" --hide >"$work/run2.log" 2>&1 &
app=$!
pids+=($app)
sni_tray wait 20 || fail "no tray icon: $(cat "$work/run2.log")"
expect_menu "$menu_hidden"
for _ in $(seq 10); do
    no_window || fail "started with --hide, yet a window is shown: $(sway_windows)"
    sleep 0.1
done
status=0
timeout 20 "$work/bin/brivelo" >"$work/later.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "a later start ended with status $status: $(cat "$work/later.log")"
wait_for 20 main_window_focused || fail "a later start did not bring the window up: $(sway_windows)"
expect_menu "$menu_shown"
type_text 'domo'
expect_clipboard 'domo = Haus' F1

echo "== a later start brings the window up from behind another"
# Another Brivelo with a session of its own takes the focus.
mkdir -m 700 "$work/other-runtime"
XDG_RUNTIME_DIR=$work/other-runtime "$work/bin/brivelo" >"$work/other.log" 2>&1 &
other=$!
pids+=($other)
focused_is() { [ "$(sway_focused_pid)" = "$1" ]; }
wait_for 20 focused_is "$other" || fail "the other window did not take the focus: $(sway_focused_pid)"
status=0
timeout 20 "$work/bin/brivelo" >"$work/later.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "a later start ended with status $status: $(cat "$work/later.log")"
wait_for 20 focused_is "$app" || fail "a later start left the focus with $(sway_focused_pid), not $app"
kill "$other"
wait "$other" 2>/dev/null || true
expect_menu "$menu_shown"
expect_clipboard 'domo = Haus' F1

sni_tray click "$quit_item"
expect_exit_0 "$app"
grep -q 'no status area' "$work/run1.log" "$work/run2.log" &&
    fail "the program did not find the status area"

echo "PASS"
