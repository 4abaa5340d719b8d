# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end tests' copy of the program with a small dictionary of their own.
#
#   lay_out_program PROGRAM DIR   DIR/bin/brivelo beside DIR/Resources/{esperanto,deutsch}.txt

lay_out_program() {
    local program=$1 dir=$2
    # The program finds its dictionary in ../Resources beside its own directory; it reads
    # its own path from the system, so it is copied, not linked.
    mkdir -p "$dir/bin" "$dir/Resources"
    cp "$program" "$dir/bin/brivelo"
    printf '%s\n' 'hundo ;Hund' 'kato ;Katze' 'akvo ;Wasser' 'birdo ;Vogel' 'domo ;Haus' \
        'sxati ;mögen, gern haben' 'tablo ;Tisch' 'ekzerco ;Übung' >"$dir/Resources/esperanto.txt"
    printf '%s\n' 'Hund ;hundo' 'Katze ;kato' 'Wasser ;akvo' 'Vogel ;birdo' 'Haus ;domo' \
        'gern haben ;sxati' 'Tisch ;tablo' 'Zebra ;zebro' 'Übung ;ekzerco' >"$dir/Resources/deutsch.txt"
}
