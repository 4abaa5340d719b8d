#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server with a status area, driven as a person would:
# typing, the keys, the clipboard, the tray icon and its menu, quitting; then a start
# with --hide. The status area is trayer's (XEmbed) or, as under KDE Plasma, a
# StatusNotifierWatcher on a private session bus, driven over D-Bus.
# Usage: e2e_test.sh <path of the brivelo executable> [xembed|sni]
set -euo pipefail

program=${1:?usage: e2e_test.sh <brivelo executable> [xembed|sni]}
tray=${2:-xembed}
case $tray in
    xembed) tools=(trayer) ;;
    sni) tools=(dbus-daemon /usr/bin/python3) ;;
    *) echo "unknown status area $tray" >&2 && exit 2 ;;
esac

source "$(dirname "$0")/../../../tests/session/x_session.sh"
require_commands Xvfb xdotool xclip setxkbmap "${tools[@]}"
if [ "$tray" = sni ]; then require_python_module dbus_next python3-dbus-next; fi
source "$(dirname "$0")/fixture.sh"
open_work_folder

lay_out_program "$program" "$work"

start_x_session 70 170 "$work" "$tray"
# A German layout, so that capitals with umlauts are typed as a German keyboard does.
setxkbmap de

readonly title=${BRIVELO_WINDOW_TITLE:?the title the build gives the window (ctest sets it)}

# The tray menu: a mapped window of the program with its items stacked.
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
    # The last item, at the menu's bottom.
    xdotool mousemove $((x + w / 2)) $((y + h - 12)) click 1
}

readonly menu_shown=$'Fenster anzeigen / Vidu fenestron\t0\nFenster verbergen / Kaŝu fenestron\t1\nAuswahl nachschlagen mit Ctrl+Alt+W / Serĉi la elekton per Ctrl+Alt+W\t1\nEsperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ\t1\nÜber Brivelo / Pri Brivelo\t1\nBrivelo beenden / Fermu Brivelon\t1'
readonly menu_hidden=$'Fenster anzeigen / Vidu fenestron\t1\nFenster verbergen / Kaŝu fenestron\t0\nAuswahl nachschlagen mit Ctrl+Alt+W / Serĉi la elekton per Ctrl+Alt+W\t1\nEsperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ\t1\nÜber Brivelo / Pri Brivelo\t1\nBrivelo beenden / Fermu Brivelon\t1'
# The menu as the status area reads it over D-Bus: captions and enabled states.
sni_menu_is() { [ "$(sni_tray menu)" = "$1" ]; }
expect_sni_menu() {
    wait_for 10 sni_menu_is "$1" || fail "tray menu: '$(sni_tray menu)', expected '$1'"
}

wait_tray_icon() {
    if [ "$tray" = sni ]; then
        sni_tray wait 20
        icons=$(sni_tray icon) && grep -qx 32x32 <<<"$icons" || fail "tray icon images: $(sni_tray icon)"
    else
        wait_for 20 tray_icon >/dev/null
    fi
}

# A primary click on the tray icon.
tray_click() {
    if [ "$tray" = sni ]; then sni_tray activate; else click_tray 1; fi
}

tray_quit() {
    if [ "$tray" = sni ]; then
        sni_tray click 'Brivelo beenden / Fermu Brivelon'
    else
        quit_from_tray_menu
    fi
}

echo "== shown: typing, keys, clipboard, tray"
"$work/bin/brivelo" >"$work/run1.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 main_window >/dev/null || fail "no main window: $(cat "$work/run1.log")"
window=$(main_window)
[ "$(xdotool getwindowname "$window")" = "$title" ] ||
    fail "window title '$(xdotool getwindowname "$window")'"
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
wait_tray_icon || fail "no tray icon"
[ "$tray" = xembed ] || expect_sni_menu "$menu_shown"
tray_click
wait_for 20 no_main_window || fail "a click on the tray icon did not hide the window"
[ "$tray" = xembed ] || expect_sni_menu "$menu_hidden"
tray_click
wait_for 20 main_window >/dev/null || fail "a click on the tray icon did not show the window"
window=$(main_window)
xdotool windowfocus --sync "$window"
expect_clipboard 'hundo' ctrl+c

if [ "$tray" = sni ]; then
    # The menu's own items hide and show the window as well.
    expect_sni_menu "$menu_shown"
    sni_tray click 'Fenster verbergen / Kaŝu fenestron'
    wait_for 20 no_main_window || fail "the menu's hide item did not hide the window"
    expect_sni_menu "$menu_hidden"
    sni_tray click 'Fenster anzeigen / Vidu fenestron'
    wait_for 20 main_window >/dev/null || fail "the menu's show item did not show the window"
    expect_sni_menu "$menu_shown"
fi

tray_quit
expect_exit_0 "$app"

echo "== started with --hide"
"$work/bin/brivelo" --hide >"$work/run2.log" 2>&1 &
app=$!
pids+=($app)
wait_tray_icon || fail "no tray icon: $(cat "$work/run2.log")"
[ "$tray" = xembed ] || expect_sni_menu "$menu_hidden"
# Long enough for the first search; the window must stay unmapped throughout.
for _ in $(seq 10); do
    no_main_window || fail "started with --hide, yet a window is shown"
    sleep 0.1
done
tray_quit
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
        tray_quit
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
