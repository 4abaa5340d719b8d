#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checking tool with its arguments; skips (status 77) when the tool is not
# installed or a file to check is missing. Usage: check.sh TOOL [ARGUMENT...]
set -euo pipefail
tool=${1:?usage: check.sh TOOL [ARGUMENT...]}
if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 77
fi
for argument in "${@:2}"; do
    if [[ $argument == /* && ! -e $argument ]]; then
        echo "SKIPPED: $argument does not exist" >&2
        exit 77
    fi
done
"$@"
