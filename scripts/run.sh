#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it on the shipped dictionary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -G Ninja
cmake --build --preset default -j "$(nproc)"
exec build/default/stage/bin/brivelo "$@"
