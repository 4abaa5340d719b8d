#!/usr/bin/env bash
# Installs what is needed, then builds and tests the normal and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
for preset in default sanitize; do
    cmake --preset "$preset" -G Ninja
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
bash fuzz/smoke.sh 20
