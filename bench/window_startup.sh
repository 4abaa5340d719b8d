#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the window program from its start until its window is on screen with its first
# results (the grids are filled while the window is shown), under Xvfb, on large files.
#
#   bench/window_startup.sh [ENTRIES] [RUNS]
#
# Generates 2 x ENTRIES (default 500000) entries in dictionary order of de_DE.UTF-8 and
# lays them out with a copy of the program as bin/ and Resources/.
set -euo pipefail
entries=${1:-500000}
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
build=${BRIVELO_BUILD:-$here/../build/default}
for tool in Xvfb xdotool bc; do command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }; done
source "$here/../tests/session/x_session.sh"

open_work_folder
mkdir -p "$work/bin" "$work/Resources"
cp "$build/stage/bin/brivelo" "$work/bin/"
LC_ALL=de_DE.UTF-8 "$build/bench/generate-dictionary" --entries "$entries" --order sorted "$work/Resources"

# A runtime folder of its own (so a Brivelo already running in this session is not asked
# to show itself instead), a free display, no status area.
start_x_session 90 189 "$work" none
# The title the build gave the window.
BRIVELO_WINDOW_TITLE=$(sed -n 's/.*kWindowTitle = "\(.*\)";/\1/p' "$build/app/version.h")
window_shown() { main_window >/dev/null; }

for ((i = 0; i < runs; i++)); do
    start=$(date +%s.%N)
    LC_ALL=de_DE.UTF-8 "$work/bin/brivelo" >"$work/run.log" 2>&1 &
    app=$!
    deadline=$((SECONDS + 60))
    until window_shown; do
        ((SECONDS < deadline)) || fail "no window within 60 s: $(cat "$work/run.log")"
        sleep 0.01
    done
    end=$(date +%s.%N)
    printf 'run %d: window with first results after %.3f s\n' "$((i + 1))" "$(echo "$end - $start" | bc -l)"
    kill "$app"
    wait "$app" 2>/dev/null || true
done
