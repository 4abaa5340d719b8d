#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need and generates the
# locales the tests use. Runs as root on Debian 12; safe to run again.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t packages < <(grep -v -E '^\s*(#|$)' packages.txt)
if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${packages[@]}"
    changed=0
    for loc in de_DE.UTF-8 eo.UTF-8; do
        if ! grep -q -E "^${loc//./\\.} UTF-8" /etc/locale.gen; then
            sed -i -E "s/^# *(${loc//./\\.} UTF-8)/\\1/" /etc/locale.gen
            grep -q -E "^${loc//./\\.} UTF-8" /etc/locale.gen || echo "$loc UTF-8" >>/etc/locale.gen
            changed=1
        fi
    done
    if [ "$changed" = 1 ] || ! locale -a | grep -qi '^de_DE.utf8$' || ! locale -a | grep -qi '^eo.utf8$'; then
        locale-gen
    fi
else
    echo "install-deps: not root, installing nothing; the tests skip what is missing" >&2
fi
