#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, unpacked into a scratch root and run from its /usr/bin link under a
# virtual X server with a status area: the layout, the dictionary found through the link,
# and one instance per session (a later start raises the window and ends with status 0; a
# later start with --hide changes nothing; a crashed instance's socket is taken over).
#
# The links in /usr/bin point to /opt/brivelo by its absolute path, as Debian wants them.
# So the test runs in a private mount namespace in which the scratch root's opt/brivelo is
# /opt/brivelo; nothing outside the test sees it.
# Usage: e2e_test.sh <brivelo .deb>
set -euo pipefail

readonly SKIP=77
skip() {
    echo "SKIPPED: $*" >&2
    exit "$SKIP"
}
source "$(dirname "$(realpath "$0")")/../tests/session/x_session.sh"

deb=${1:?usage: e2e_test.sh <brivelo .deb>}
deb=$(realpath "$deb")

if [ "${BRIVELO_E2E_NAMESPACE:-}" != 1 ]; then
    [ -f "$deb" ] || skip "$deb does not exist (the packaging.deb test builds it)"
    for tool in dpkg-deb unshare Xvfb trayer xdotool xclip; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
    done
    # Root may make a mount namespace; others need a user namespace of their own.
    namespace=(unshare --mount --propagation private)
    [ "$(id -u)" = 0 ] || namespace=(unshare --user --map-root-user --mount --propagation private)
    "${namespace[@]}" true 2>/dev/null || skip "no private mount namespace: ${namespace[*]} failed"
    BRIVELO_E2E_NAMESPACE=1 exec "${namespace[@]}" bash "$0" "$deb"
fi

open_work_folder

echo "== the package in a scratch root"
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in opt/brivelo/bin/brivelo opt/brivelo/bin/brivelo-lookup \
    opt/brivelo/Resources/deutsch.txt opt/brivelo/Resources/esperanto.txt \
    usr/share/applications/org.brivelo.Brivelo.desktop usr/share/metainfo/org.brivelo.Brivelo.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/brivelo.png usr/share/icons/hicolor/128x128/apps/brivelo.png \
    usr/share/doc/brivelo/copyright usr/share/doc/brivelo/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for program in brivelo brivelo-lookup; do
    target=$(readlink "$root/usr/bin/$program") || fail "/usr/bin/$program is not a link"
    [ "$target" = "/opt/brivelo/bin/$program" ] || fail "/usr/bin/$program points to $target"
done

# From here on /opt/brivelo is the scratch root's.
mount -t tmpfs scratch /opt
mkdir /opt/brivelo
mount --bind "$root/opt/brivelo" /opt/brivelo
brivelo=$root/usr/bin/brivelo

export LC_ALL=C.UTF-8
unset LANGUAGE
lookup=$("$root/usr/bin/brivelo-lookup" hundo) || fail "brivelo-lookup through its link: status $?"
grep -q 'hundo' <<<"$lookup" || fail "brivelo-lookup did not find hundo: $lookup"

echo "== the window through the link"
# A status area, so that a hidden start stays hidden.
start_x_session 171 270 "$work"

one_main_window() { [ "$(main_windows | wc -l)" = 1 ]; }
# The program's error report has the bare program name as its title.
error_report() { [ -n "$(xdotool search --onlyvisible --name '^Brivelo$' 2>/dev/null)" ]; }

# A later start: it must end by itself, with status 0.
later_start() {
    local status=0
    timeout 20 "$brivelo" "$@" >"$work/later.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "brivelo $* while an instance runs: status $status: $(cat "$work/later.log")"
}

"$brivelo" --hide >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
wait_for 20 test -S "$XDG_RUNTIME_DIR/brivelo.socket" || fail "no instance socket: $(cat "$work/first.log")"
sleep 1
no_main_window || fail "started with --hide, yet a window is shown"

echo "== a later start with --hide changes nothing"
later_start --hide
sleep 1
no_main_window || fail "a later start with --hide showed the window"

echo "== a later start brings the window up"
later_start
wait_for 20 main_window >/dev/null || fail "a later start did not bring the window up"
one_main_window || fail "more than one main window: $(main_windows)"
window=$(main_windows)
[ "$(xdotool getwindowpid "$window")" = "$first" ] || fail "the window is not the first instance's"
! error_report || fail "an error report is shown: $(cat "$work/first.log")"

echo "== the dictionary found through the link"
xdotool windowfocus --sync "$window"
xdotool type --delay 40 'hundo'
expect_clipboard 'hundo = Hund' F1
xdotool key --clearmodifiers Escape
xdotool type --delay 40 'Hund'
expect_clipboard 'Hund = hundo' F2

echo "== a later start while the window is shown"
later_start
sleep 0.5
one_main_window || fail "a second window: $(main_windows)"
[ "$(main_windows)" = "$window" ] || fail "the window was replaced"
kill -0 "$first" || fail "the first instance ended"

echo "== a crashed instance leaves its socket; the next start takes over"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
wait_for 20 no_main_window || fail "the window outlived its program"
[ -S "$XDG_RUNTIME_DIR/brivelo.socket" ] || fail "no socket left behind to take over"
"$brivelo" >"$work/next.log" 2>&1 &
next=$!
pids+=($next)
wait_for 20 main_window >/dev/null || fail "no window after the crash: $(cat "$work/next.log")"
later_start
sleep 0.5
one_main_window || fail "a second window after the take-over: $(main_windows)"
kill -0 "$next" || fail "the instance that took over ended"
echo "PASS"
