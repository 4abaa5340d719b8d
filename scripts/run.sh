#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds the program alone (not the tests and benchmarks) and
# starts it on the shipped dictionary, which configuring puts beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -G Ninja
cmake --build --preset default --target brivelo -j "$(nproc)"
exec build/default/stage/bin/brivelo "$@"
