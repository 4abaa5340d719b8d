#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the whole brivelo-lookup process (load both files, sort both, one look-up)
# against GNU sort -f --parallel=1 of the same two files under the same locale, runs
# alternating, and prints the median ratio; then the lookup tool's peak memory against
# the files' size.
#
#   bench/side_by_side.sh DIR [LOCALE] [RUNS]
#
# DIR holds deutsch.txt and esperanto.txt. LOCALE defaults to de_DE.UTF-8, RUNS to 7.
# The lookup tool is taken from build/default/stage/bin unless BRIVELO_LOOKUP is set.
set -euo pipefail
dir=${1:?usage: side_by_side.sh DIR [LOCALE] [RUNS]}
locale=${2:-de_DE.UTF-8}
runs=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)
lookup=${BRIVELO_LOOKUP:-$here/../build/default/stage/bin/brivelo-lookup}
files=("$dir/deutsch.txt" "$dir/esperanto.txt")
for f in "${files[@]}" "$lookup"; do [ -e "$f" ] || { echo "missing: $f" >&2; exit 1; }; done

seconds() {  # wall time of one command, output discarded
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

ours=() theirs=() ratios=()
for ((i = 0; i < runs; i++)); do
    a=$(seconds env LC_ALL="$locale" "$lookup" --resources "$dir" --json x)
    b=$(seconds env LC_ALL="$locale" sort -f --parallel=1 "${files[@]}")
    ours+=("$a") theirs+=("$b") ratios+=("$(echo "$b / $a" | bc -l)")
done
bytes=$(cat "${files[@]}" | wc -c)
lines=$(cat "${files[@]}" | wc -l)
peak_kb=$(env LC_ALL="$locale" /usr/bin/time -f '%M' "$lookup" --resources "$dir" --json x 2>&1 >/dev/null | tail -n 1)

printf 'files:        %s (%d lines, %.1f MB), locale %s, %d runs\n' "$dir" "$lines" "$(echo "$bytes / 1000000" | bc -l)" "$locale" "$runs"
printf 'lookup tool:  median %.3f s\n' "$(printf '%s\n' "${ours[@]}" | median)"
printf 'GNU sort -f:  median %.3f s\n' "$(printf '%s\n' "${theirs[@]}" | median)"
printf 'ratio:        median %.2fx (sort time / lookup time)\n' "$(printf '%s\n' "${ratios[@]}" | median)"
printf 'peak memory:  %.1f MB = %.2f x the files (limit 3 x files + 10 MB = %.1f MB)\n' \
    "$(echo "$peak_kb / 1024" | bc -l)" "$(echo "$peak_kb * 1024 / $bytes" | bc -l)" \
    "$(echo "(3 * $bytes) / 1048576 + 10" | bc -l)"
