#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Looking a word up from another program, with the real program under a virtual X server:
# a word in the primary selection and `brivelo --selection` while Brivelo runs hidden, then
# `brivelo --search=...`; each time the window comes up on the base form's entry, which F1
# or F2 copies. Typed words in another notation or spelling (chambro, Muenchen) + Enter land
# on the word meant. Usage: lookup_e2e.sh <path of the brivelo executable> [screenshot folder]
set -euo pipefail

program=${1:?usage: lookup_e2e.sh <brivelo executable> [screenshot folder]}
shots=${2:-}

source "$(dirname "$0")/../../../tests/session/x_session.sh"
require_commands Xvfb xdotool xclip trayer
open_work_folder

mkdir -p "$work/bin" "$work/Resources"
cp "$program" "$work/bin/brivelo"
printf '%s\n' 'hundo ;Hund' 'hungara ;ungarisch' 'kato ;Katze' 'kuri ;laufen, rennen' \
    'kuristo ;Läufer' 'sxati ;mögen, gern haben' 'tablo ;Tisch' 'iri ;gehen' \
    'cxambro ;Zimmer' 'ci ;du' 'kuragxa ;mutig, tapfer' '~ul~ ;Person mit der Eigenschaft' \
    '~o ;Substantiv' '~j ;Plural' '~n ;Akkusativ' >"$work/Resources/esperanto.txt"
printf '%s\n' 'gehen ;iri' 'Gipfel ;pinto' 'Haus ;domo' 'Haushalt ;mastrumado' 'Hund ;hundo' \
    'Katze ;kato' 'kauen ;macxi' 'laufen ;kuri' 'Iris ;iriso' 'München ;Munkeno' \
    'Mühe ;peno' 'Mantel ;mantelo' 'Tasche ;posxo' >"$work/Resources/deutsch.txt"

# The session's environment (locale, a private runtime directory) comes with it.
start_x_session 171 270 "$work"

# A click on the status-area icon hides a shown window.
hide_by_tray() {
    local icon
    icon=$(tray_icon) || fail "no tray icon"
    read -r _ x y w h <<<"$icon"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    wait_for 20 no_main_window || fail "a click on the tray icon did not hide the window"
}

# The window is up and has the focus: the key copies the expected line.
expect_entry() {
    wait_for 20 main_window >/dev/null || fail "the window did not come up"
    xdotool windowfocus --sync "$(main_window)"
    expect_clipboard "$2" "$1"
}

screenshot() {
    [ -n "$shots" ] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png"
}

# A later start hands its text over and ends at once, with status 0.
hand_over() {
    local status=0
    timeout 20 "$work/bin/brivelo" "$@" >>"$work/later.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "brivelo $* ended with status $status: $(cat "$work/later.log")"
}

german=true
[ -r /usr/share/hunspell/de_DE.aff ] && [ -r /usr/share/hunspell/de_DE.dic ] || german=false

echo "== hidden, then --selection"
"$work/bin/brivelo" --hide >"$work/run.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 tray_icon >/dev/null || fail "no tray icon: $(cat "$work/run.log")"
no_main_window || fail "started with --hide, yet a window is shown"
printf 'hundojn,' | xclip -selection primary -i
printf 'untouched' | xclip -selection clipboard -i
hand_over --selection
expect_entry F1 'hundo = Hund'
screenshot selection-hundojn
xdotool key --clearmodifiers ctrl+c
sleep 0.2
[ "$(clipboard)" = hundojn ] || fail "the search field holds '$(clipboard)', not the text as handed over"

echo "== --selection with an empty primary selection takes the clipboard"
printf '' | xclip -selection primary -i
printf 'kuris' | xclip -selection clipboard -i
hand_over --selection
expect_entry F1 'kuri = laufen, rennen'

echo "== typed kuraĝulojn + Enter: the word explained by its parts, the rows on its root"
xdotool key --clearmodifiers Escape
xdotool type --delay 30 'kuraĝulojn'
xdotool key --clearmodifiers Return
expect_entry F1 'kuragxa = mutig, tapfer'
screenshot enter-kuragxulojn
xdotool key --clearmodifiers ctrl+c
sleep 0.2
[ "$(clipboard)" = kuraĝulojn ] || fail "after Enter the field holds '$(clipboard)'"

echo "== typed kuristo + Enter: a listed word, no analysis"
xdotool key --clearmodifiers Escape
xdotool type --delay 30 kuristo
xdotool key --clearmodifiers Return
expect_entry F1 'kuristo = Läufer'
screenshot enter-kuristo

if $german; then
    echo "== --search=Häuser, the window hidden again first"
    hide_by_tray
    hand_over --search=Häuser
    expect_entry F2 'Haus = domo'
    screenshot search-haeuser
    hand_over --search=ging
    expect_entry F2 'gehen = iri'
else
    echo "(German steps skipped: hunspell-de-de is not installed)"
fi

if $german; then
    echo "== typed Katzen + Enter: the German list on Katze, the field as typed"
    xdotool key --clearmodifiers Escape
    xdotool type --delay 30 Katzen
    xdotool key --clearmodifiers Return
    expect_entry F2 'Katze = kato'
    screenshot enter-katzen
    xdotool key --clearmodifiers ctrl+z ctrl+c
    sleep 0.2
    [ "$(clipboard)" = Katzen ] || fail "after Enter and Control+Z the field holds '$(clipboard)'"

    echo "== typed Manteltaschen + Enter: a compound explained by its members, the rows on the last"
    xdotool key --clearmodifiers Escape
    xdotool type --delay 30 Manteltaschen
    xdotool key --clearmodifiers Return
    expect_entry F2 'Tasche = posxo'
    screenshot enter-manteltaschen
    xdotool key --clearmodifiers ctrl+c
    sleep 0.2
    [ "$(clipboard)" = Manteltaschen ] || fail "after Enter the field holds '$(clipboard)'"

    echo "== typed iris + Enter: Esperanto on iri, German on Iris"
    xdotool key --clearmodifiers Escape
    xdotool type --delay 30 iris
    xdotool key --clearmodifiers KP_Enter
    expect_entry F1 'iri = gehen'
    expect_entry F2 'Iris = iriso'
    screenshot enter-iris
fi

echo "== typed chambro + Enter: the Esperanto list on cxambro, the line says so"
xdotool key --clearmodifiers Escape
xdotool type --delay 30 chambro
xdotool key --clearmodifiers Return
expect_entry F1 'cxambro = Zimmer'
screenshot enter-chambro

echo "== typed Muenchen + Enter: the German list on München"
xdotool key --clearmodifiers Escape
xdotool type --delay 30 Muenchen
xdotool key --clearmodifiers Return
expect_entry F2 'München = Munkeno'
screenshot enter-muenchen
xdotool key --clearmodifiers ctrl+c
sleep 0.2
[ "$(clipboard)" = Muenchen ] || fail "after Enter the field holds '$(clipboard)', not the text as typed"

echo "== --hide with --search changes nothing in the running window"
xdotool key --clearmodifiers Escape
hand_over --hide --search=kato
sleep 0.5
expect_entry F1 'ci = du'  # Escape's first entry, not kato

kill "$app"
wait "$app" 2>/dev/null || true

echo "== a first start with --search looks the text up itself"
"$work/bin/brivelo" --search=katojn >"$work/run2.log" 2>&1 &
app=$!
pids+=($app)
expect_entry F1 'kato = Katze'
kill "$app"
wait "$app" 2>/dev/null || true

echo "PASS"
