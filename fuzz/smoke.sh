#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's fuzz step: builds the preset fuzz and runs every target briefly.
#
#   fuzz/smoke.sh [SECONDS]   (20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz -G Ninja
cmake --build --preset fuzz -j "$(nproc)"
bash fuzz/run.sh all "${1:-20}"
