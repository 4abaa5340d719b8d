#!/usr/bin/env bash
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
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }; done

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/Resources" "$work/runtime"
chmod 700 "$work/runtime"
# A runtime folder of its own, so a Brivelo already running in this session is not asked
# to show itself instead.
export XDG_RUNTIME_DIR=$work/runtime
cp "$build/stage/bin/brivelo" "$work/bin/"
LC_ALL=de_DE.UTF-8 "$build/bench/generate-dictionary" --entries "$entries" --order sorted "$work/Resources"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

for ((i = 0; i < runs; i++)); do
    start=$(date +%s.%N)
    DISPLAY=$display LC_ALL=de_DE.UTF-8 "$work/bin/brivelo" >/dev/null 2>&1 &
    app=$!
    until DISPLAY=$display xdotool search --onlyvisible --name '^Brivelo 1.1' >/dev/null 2>&1; do sleep 0.01; done
    end=$(date +%s.%N)
    printf 'run %d: window with first results after %.3f s\n' "$((i + 1))" "$(echo "$end - $start" | bc -l)"
    kill "$app"
    wait "$app" 2>/dev/null || true
done
