# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests under Wayland: a headless sway compositor, the clipboard,
# keys and window state through sway. Source it; it defines functions only (and those of
# session.sh).
#
#   start_wayland_session DIR   the program's environment (session_environment), headless
#                               sway with its socket exported as WAYLAND_DISPLAY (an absolute
#                               path) and its IPC socket as SWAYSOCK; logs go to DIR
#   keys KEY...                 presses keys, e.g. keys F1 or keys ctrl+c
#   type_text TEXT              types text
#   clipboard                   the clipboard's text
#   expect_clipboard TEXT KEY...  presses the keys until the clipboard holds TEXT
#   sway_windows                one line per mapped window: focused 1 or 0, a tab, its title
#   sway_focused_pid            the process id of the window with the keyboard focus
#   main_window_focused         exactly one window, the main window (titled as the build
#                               titled it, BRIVELO_WINDOW_TITLE), and it has the focus
#   no_window                   no window is mapped
#   require_wayland_tools       skips unless sway, its helpers and Qt's Wayland platform
#                               are installed

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

require_wayland_tools() {
    require_commands sway swaymsg setpriv wtype wl-copy wl-paste dbus-daemon "$system_python"
    require_python_module dbus_next python3-dbus-next
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
        skip "Qt's Wayland platform is not installed (package qt6-wayland)"
}

start_wayland_session() {
    local dir=$1 runtime socket
    session_environment "$dir"
    # sway refuses to run as root: under root it runs as nobody, with a runtime folder
    # of its own that root's clients reach by the socket's absolute path.
    runtime=$dir/sway-runtime
    mkdir -m 700 "$runtime"
    local as_user=()
    if [ "$(id -u)" = 0 ]; then
        chmod 711 "$dir"
        chown nobody:nogroup "$runtime"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
    fi
    cat >"$dir/sway.conf" <<'CONF'
xwayland disable
output HEADLESS-1 resolution 1280x800 position 0 0
default_border normal
CONF
    chmod 644 "$dir/sway.conf"
    env -i "${as_user[@]}" /usr/bin/env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        PATH=/usr/bin:/bin sway --config "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
    pids+=($!)
    find_socket() { compgen -G "$runtime/wayland-[0-9]" >/dev/null && compgen -G "$runtime/sway-ipc.*.sock" >/dev/null; }
    wait_for 20 find_socket || fail "sway did not start: $(tail -n 20 "$dir/sway.log")"
    socket=$(compgen -G "$runtime/wayland-[0-9]" | head -n 1)
    export WAYLAND_DISPLAY=$socket
    export SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)
    wait_for 20 swaymsg -t get_outputs >/dev/null 2>&1 || fail "sway does not answer"
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
}

# wtype may lose the first key of a call; a pause first lets the compositor take the new
# virtual keyboard.
keys() {
    local key args=(-s 300)
    for key in "$@"; do
        case $key in
            ctrl+*) args+=(-M ctrl -k "${key#ctrl+}" -m ctrl) ;;
            *) args+=(-k "$key") ;;
        esac
    done
    wtype "${args[@]}"
}

type_text() { wtype -s 300 -d 40 "$1"; }

clipboard() { wl-paste --no-newline 2>/dev/null || true; }

expect_clipboard() {
    local expected=$1 got deadline=$((SECONDS + 15))
    shift
    while :; do
        keys "$@"
        sleep 0.15
        got=$(clipboard)
        [ "$got" = "$expected" ] && return 0
        ((SECONDS < deadline)) || fail "after $*: clipboard '$got', expected '$expected'"
    done
}

main_window_focused() { [ "$(sway_windows)" = "1"$'\t'"${BRIVELO_WINDOW_TITLE:?}" ]; }
no_window() { [ -z "$(sway_windows)" ]; }

sway_windows() {
    swaymsg -t get_tree | "$system_python" -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and node.get("pid") and node.get("visible"):
        print("%d\t%s" % (node.get("focused", False), node.get("name")))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

sway_focused_pid() {
    swaymsg -t get_tree | "$system_python" -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("pid"):
        print(node["pid"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
