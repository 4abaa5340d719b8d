#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside the shared X session (Xvfb on a free display, no status area).
#
#   hostile/in_x_session.sh COMMAND...
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../tests/session/x_session.sh"
open_work_folder
start_x_session 371 470 "$work" none
"$@"
