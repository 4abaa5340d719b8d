#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, then builds and tests the normal and the sanitizer build, and
# runs every fuzz target for a short while. The closing line counts passed, failed and
# skipped tests separately; a skipped test's reason is printed above it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
reports=()
for preset in default sanitize; do
    cmake --preset "$preset" -G Ninja
    cmake --build --preset "$preset" -j "$jobs"
    report="$PWD/build/$preset/junit.xml"
    rm -f "$report"
    ctest --preset "$preset" -j "$jobs" --output-junit "$report" || true
    reports+=("$report")
done
fuzz=passed
bash fuzz/smoke.sh 20 || fuzz=failed
python3 scripts/test_summary.py "${reports[@]}" "fuzz smoke run=$fuzz"
