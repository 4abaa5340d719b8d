# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests and benchmarks under X: a virtual X server, a status area,
# the clipboard. Source it; it defines functions only (and those of session.sh).
#
#   start_x_session FIRST LAST DIR [TRAY]
#       the program's environment (session_environment), Xvfb on a free display in
#       FIRST..LAST exported as DISPLAY, and a status area: TRAY "xembed" (the default)
#       starts trayer; "sni" a private session bus with a StatusNotifierWatcher, as KDE
#       Plasma has; "none" no status area. Logs go to DIR.
#   main_windows                  the program's visible main windows, one id a line: the
#                                 windows of its class titled as the build titled the window
#                                 (BRIVELO_WINDOW_TITLE, set by ctest)
#   main_window                   the first of them; fails when there is none
#   no_main_window                true when none is shown
#   tray_icon                     the program's icon in an XEmbed status area: id x y w h
#   clipboard                     the clipboard's text
#   expect_clipboard TEXT KEY...  presses the keys until the clipboard holds TEXT

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

start_x_session() {
    local first=$1 last=$2 logs=$3 tray=${4:-xembed} n display=
    session_environment "$logs"
    # Each test has a range of its own, so tests running side by side never meet.
    for n in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            display=$n
            break
        fi
    done
    [ -n "$display" ] || fail "no free X display number"
    export DISPLAY=":$display"
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -noreset -nolisten tcp >"$logs/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 20 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start: $(cat "$logs/xvfb.log")"
    case $tray in
        xembed)
            trayer --edge top --align right --widthtype request --height 32 --SetDockType false \
                --SetPartialStrut false --transparent false >"$logs/trayer.log" 2>&1 &
            pids+=($!)
            wait_for 20 xdotool search --onlyvisible --class trayer >/dev/null || fail "trayer did not start"
            ;;
        sni)
            start_session_bus "$logs"
            start_sni_watcher "$logs"
            ;;
        none) ;;
        *) fail "unknown status area $tray" ;;
    esac
}

main_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class brivelo 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "${BRIVELO_WINDOW_TITLE:?}" ]; then
            echo "$w"
        fi
    done
}
main_window() {
    local w
    w=$(main_windows | head -n 1)
    [ -n "$w" ] && echo "$w"
}
no_main_window() { [ -z "$(main_windows)" ]; }

# A small mapped window of the program: its icon in the status area.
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

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

# Presses keys until the clipboard holds the expected text (the search may still be due).
expect_clipboard() {
    local expected=$1 got deadline=$((SECONDS + 15))
    shift
    while :; do
        xdotool key --clearmodifiers "$@"
        sleep 0.15
        got=$(clipboard)
        [ "$got" = "$expected" ] && return 0
        ((SECONDS < deadline)) || fail "after $*: clipboard '$got', expected '$expected'"
    done
}
