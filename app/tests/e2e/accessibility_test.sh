#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb as a screen reader sees it, through AT-SPI on a private
# session bus: every control named, and the current entry of each grid told as the grid's
# description and as its selected row, also after typing and a navigation key.
# Usage: accessibility_test.sh <path of the brivelo executable>
set -euo pipefail

program=${1:?usage: accessibility_test.sh <brivelo executable>}
readonly launcher=/usr/libexec/at-spi-bus-launcher

here=$(dirname "$0")
source "$here/../../../tests/session/x_session.sh"
require_commands Xvfb xdotool dbus-daemon "$system_python" "$launcher"
require_python_module pyatspi python3-pyatspi
source "$here/fixture.sh"
open_work_folder

lay_out_program "$program" "$work"
start_x_session 271 370 "$work" none
start_session_bus "$work"
# The accessibility bus; its registry starts on demand.
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
# Qt speaks AT-SPI once a screen reader is said to run.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1

# The tree without its indentation: the names are what counts, not the depth.
tree() { /usr/bin/python3 "$here/accessible_tree.py" Brivelo 2>"$work/tree.err" | sed 's/^ *//'; }
tree_has() { tree | grep -qxF -- "$1"; }

"$work/bin/brivelo" >"$work/run.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 main_window >/dev/null || fail "no main window: $(cat "$work/run.log")"
window=$(main_window)
xdotool windowfocus --sync "$window"

readonly espa_deut='Esperanto/Esperanta => Deutsch/Germana'
readonly deut_espa='Deutsch/Germana => Esperanto/Esperanta'
readonly question='Welches Wort suchst du? / Kiun vorton vi serĉas?'
tab=$'\t'
: "${BRIVELO_WINDOW_TITLE:?the title the build gives the window (ctest sets it)}"
echo "== every control named"
for line in \
    "filler${tab}${BRIVELO_WINDOW_TITLE}${tab}" \
    "label${tab}${question}${tab}" \
    "text${tab}${question}${tab}Eingabetaste: Grundform suchen / Enigklavo: serĉi la bazan formon" \
    "text${tab}Anleitung / Instrukcioj${tab}" \
    "panel${tab}${espa_deut} (F1)${tab}" \
    "panel${tab}${deut_espa} (F2)${tab}" \
    "text${tab}${espa_deut}: Übersetzung / Traduko${tab}" \
    "text${tab}${deut_espa}: Übersetzung / Traduko${tab}"; do
    wait_for 15 tree_has "$line" ||
        fail "not in the accessibility tree: '$line'
$(tree; cat "$work/tree.err")"
done

# A grid's line: role, name, its current entry as the description; then its selected row.
grid() { tree | grep -A1 -F "table${tab}$1: Stichwörter / Kapvortoj${tab}" || true; }
grid_is() { [ "$(grid "$1")" = "$2" ]; }
expect_grid() {
    local want="table${tab}$1: Stichwörter / Kapvortoj${tab}$2"$'\n'"selected 2 $2"
    wait_for 15 grid_is "$1" "$want" || fail "grid $1: '$(grid "$1")', expected '$want'"
}

echo "== the current entries"
expect_grid "$espa_deut" 'akvo '
expect_grid "$deut_espa" 'gern haben '
xdotool type --delay 40 'kato'
expect_grid "$espa_deut" 'kato '
expect_grid "$deut_espa" 'Katze '
xdotool key Down
expect_grid "$espa_deut" 'sxati '

echo "== Enter on a word of parts: the line that explains it is heard"
xdotool key Escape
xdotool type --delay 40 'birdodomojn'
xdotool key Return
line="label${tab}bird·o·dom·o·j·n = birdo Vogel + ~o + domo Haus + ~o + ~j + ~n${tab}"
wait_for 15 tree_has "$line" || fail "not in the accessibility tree: '$line'
$(tree)"
expect_grid "$espa_deut" 'birdo '
echo "PASS"
