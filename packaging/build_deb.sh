#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree into OUTPUT_DIR and names it brivelo.deb
# there as well, for the tests that take it apart.
# Usage: build_deb.sh <build dir>/CPackConfig.cmake OUTPUT_DIR
set -euo pipefail
config=${1:?usage: build_deb.sh CPACK_CONFIG OUTPUT_DIR}
out=${2:?usage: build_deb.sh CPACK_CONFIG OUTPUT_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)" >&2
        exit 77
    fi
done
rm -rf "$out"
mkdir -p "$out"
cpack --config "$config" -B "$out"
shopt -s nullglob
packages=("$out"/brivelo_*.deb)
if [ "${#packages[@]}" != 1 ]; then
    echo "FAIL: expected one brivelo_*.deb in $out, found ${#packages[@]}" >&2
    exit 1
fi
ln -s "$(basename "${packages[0]}")" "$out/brivelo.deb"
dpkg-deb --info "${packages[0]}"
dpkg-deb --contents "${packages[0]}"
