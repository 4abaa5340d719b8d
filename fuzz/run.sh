#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target, or all of them one after another, for a given number of seconds.
#
#   fuzz/run.sh TARGET|all SECONDS
#
# TARGET is load, order, x_notation, window, compound, corrections, analysis or
# instance_message. The committed seeds in fuzz/corpus/TARGET are only read; what the run
# learns goes to build/fuzz/corpus/TARGET, and a crashing input to build/fuzz/artifacts/. The
# last line of each run's log gives its figures.
# Set BRIVELO_FUZZ_BUILD to use another build directory of the preset fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
    echo "usage: fuzz/run.sh load|order|x_notation|window|compound|corrections|analysis|instance_message|all SECONDS" >&2
    exit 2
fi
build=${BRIVELO_FUZZ_BUILD:-build/fuzz}
seconds=$2
targets=("$1")
[ "$1" = all ] && targets=(load order x_notation window compound corrections analysis instance_message)

for target in "${targets[@]}"; do
    binary=$build/fuzz/${target}_fuzzer
    if [ ! -x "$binary" ]; then
        echo "fuzz/run.sh: $binary is missing (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
        exit 2
    fi
    work=$build/corpus/$target
    mkdir -p "$work" "$build/artifacts"
    log=$build/$target-${seconds}s.log
    echo "== $target for ${seconds}s (log: $log)"
    # Exit status is libFuzzer's: non-zero on a crash, a failed check or a leak.
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/${target}-" \
        "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E "ERROR|SUMMARY|check failed|runtime error|Test unit written" "$log" >&2 ||
            tail -n 20 "$log" >&2
        echo "fuzz/run.sh: $target failed; the input is in $build/artifacts/" >&2
        exit 1
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true
    grep -E '^stat::number_of_executed_units' "$log" || true
done
