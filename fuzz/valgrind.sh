#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memcheck over brivelo-lookup with a real-sized generated dictionary, in the "C" locale
# and in de_DE.UTF-8: loading, sorting and a few hundred look-ups, some of them hostile.
# Fails on any memcheck error or definite leak.
#
#   fuzz/valgrind.sh [ENTRIES]   (60000 by default; needs a build of the preset default)
# Set BRIVELO_BUILD to use another build directory made with the benchmarks on.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BRIVELO_BUILD:-build/default}
entries=${1:-60000}
cmake --build "$build" --target brivelo-lookup generate-dictionary

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/generate-dictionary" --entries "$entries" --order random "$work"
wc -l "$work/deutsch.txt" "$work/esperanto.txt"

# One line in 300 of both files as it stands, cut short, upper-cased, plus hostile texts.
{
    awk 'NR % 300 == 1' "$work/esperanto.txt" "$work/deutsch.txt"
    awk 'NR % 300 == 7 { print substr($0, 1, 3) }' "$work/esperanto.txt"
    awk 'NR % 300 == 9 { print toupper($0) }' "$work/deutsch.txt"
    printf '%s\n' '' ' ' ' ;' 'ŝati' 'ĉu' 'Ĝis' 'zzzzzz' '~' 'äöüß' 'ÄÖÜ'
    printf 'a\0b\n\xff\xfe\n\xc3\n\xed\xa0\x80\n\xf4\x90\x80\x80\n\xe2\x82\n'
} >"$work/queries"
echo "$(wc -l <"$work/queries") look-ups"

for locale in C de_DE.UTF-8; do
    echo "== memcheck, LC_ALL=$locale"
    LC_ALL=$locale valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
        --track-origins=yes --quiet \
        "$build/stage/bin/brivelo-lookup" --resources "$work" --json <"$work/queries" >"$work/out"
    echo "clean: $(wc -l <"$work/out") answers"
done
