# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the X and the Wayland session helpers of the end-to-end tests and benchmarks:
# failing, polling, background processes, the program's environment, a private session
# bus with a status-area watcher. Source it; it defines functions only.
#
#   skip REASON                 ends the test as skipped (status 77), saying why
#   require_commands CMD...     skips unless every command is installed
#   require_python_module M PKG skips unless Debian's python3 has the module M (package PKG)
#   pids+=(...)                 background processes that stop_background ends
#   open_work_folder            a fresh folder $work; it and the background processes go
#                               when the script ends
#   expect_exit_0 PID           waits up to 20 s for the process to end with status 0
#   session_environment DIR     a plain C.UTF-8 locale, a runtime folder DIR/runtime of its
#                               own (a Brivelo running elsewhere is not asked to show
#                               itself), settings of its own (DIR/config), no session bus
#   start_session_bus DIR       a private session bus, exported as DBUS_SESSION_BUS_ADDRESS
#   start_sni_watcher DIR       a StatusNotifierWatcher on that bus (a KDE-like status area)

readonly session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own interpreter, which sees the python3-* packages whatever else is on PATH.
readonly system_python=/usr/bin/python3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

require_commands() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null ||
            skip "$command is not installed (scripts/install-deps.sh installs it)"
    done
}

require_python_module() {
    "$system_python" -c "import $1" 2>/dev/null ||
        skip "$2 is not installed (scripts/install-deps.sh installs it)"
}

# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

pids=()
# Ends the background processes, last started first; the caller's trap runs it.
stop_background() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null || true; done
}

open_work_folder() {
    work=$(mktemp -d /tmp/brivelo-XXXXXX)
    trap 'stop_background; rm -rf "$work"' EXIT
}

expect_exit_0() {
    local pid=$1 status=0 deadline=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not end"
        sleep 0.1
    done
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "exit status $status"
}

session_environment() {
    local dir=$1
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    export XDG_RUNTIME_DIR=$dir/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # Settings of the session's own: the user's settings file never changes a test.
    export XDG_CONFIG_HOME=$dir/config
    export DBUS_SESSION_BUS_ADDRESS=disabled:
}

start_session_bus() {
    local dir=$1
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus" \
        >"$dir/dbus.log" 2>&1 &
    pids+=($!)
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
    wait_for 20 test -S "$dir/bus" || fail "the session bus did not start: $(cat "$dir/dbus.log")"
}

start_sni_watcher() {
    local dir=$1
    "$system_python" "$session_scripts/sni_watcher.py" >"$dir/watcher.log" 2>&1 &
    pids+=($!)
    wait_for 20 grep -q ready "$dir/watcher.log" ||
        fail "the status notifier watcher did not start: $(cat "$dir/watcher.log")"
}

# The status area's view of the program's icon and menu, over D-Bus.
sni_tray() { "$system_python" "$session_scripts/sni_tray.py" "$@"; }
