#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, then builds and tests the normal and the sanitizer build, and
# runs every fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
passed=0
for preset in default sanitize; do
    cmake --preset "$preset" -G Ninja
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" | tee "build/$preset/ctest.log"
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "build/$preset/ctest.log" | tail -n 1)
    passed=$((passed + ${total:-0}))
done
bash fuzz/smoke.sh 20
# ctest stops the script on any failure, so reaching here means all of them passed.
echo "summary: $passed passed, 0 failed"
