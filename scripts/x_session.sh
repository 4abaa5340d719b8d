# Shared by the end-to-end tests: a virtual X server with a status area, and the small
# helpers around it. Source it; it defines functions only.
#
#   pids+=(...)                      background processes that cleanup ends
#   start_x_session FIRST LAST DIR   Xvfb on a free display in FIRST..LAST, exported as
#                                    DISPLAY, then trayer as status area; logs go to DIR

fail() {
    echo "FAIL: $*" >&2
    exit 1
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
# Ends the background processes; the caller's trap runs it.
stop_background() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

start_x_session() {
    local first=$1 last=$2 logs=$3 n display=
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
    trayer --edge top --align right --widthtype request --height 32 --SetDockType false \
        --SetPartialStrut false --transparent false >"$logs/trayer.log" 2>&1 &
    pids+=($!)
    wait_for 20 xdotool search --onlyvisible --class trayer >/dev/null || fail "trayer did not start"
}
