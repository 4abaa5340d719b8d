#!/usr/bin/env python3
"""Generates a large, realistic pair of dictionary files for measuring.

    generate_dictionary.py --entries N [--order random|sorted] [--seed S] OUTDIR

Writes OUTDIR/esperanto.txt and OUTDIR/deutsch.txt with N lines each: word-like
headwords (German with umlauts and ß, Esperanto in x-notation), affix entries, multi-word
phrases, translation lists, mixed case and a few duplicates. "sorted" puts each file in
the dictionary order of the current locale with brivelo-sort (--sorter PATH).
"""

import argparse
import os
import random
import subprocess
import sys

EO_ONSETS = ["", "b", "c", "cx", "d", "f", "g", "gx", "h", "hx", "j", "jx", "k", "l", "m",
             "n", "p", "r", "s", "sx", "t", "v", "z", "kr", "pl", "st", "tr", "sp", "gl", "ux"]
EO_VOWELS = ["a", "e", "i", "o", "u", "aux", "ej", "oj", "aj"]
EO_ENDINGS = ["o", "a", "i", "e", "oj", "aj", "on", "as", "is", "os", "us", "u", "ejo", "isto",
              "ino", "eto", "ego", "ulo", "igi", "igxi", "ebla", "ema", "ano", "aro", "ilo"]
EO_PREFIXES = ["", "", "", "", "mal", "re", "ek", "dis", "ge", "bo", "pra", "fi", "eks"]
EO_AFFIXES = ["mal~", "~eg~", "~et~", "~ul~", "~in~", "~ej~", "~ist~", "~ig~", "~igx~",
              "~ebl~", "~ind~", "~em~", "~an~", "~ar~", "~o", "~a", "~e", "~i", "~as", "~j"]

DE_ONSETS = ["", "b", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "w", "z",
             "sch", "st", "sp", "br", "kr", "pf", "tr", "gr", "fl", "ch", "str", "kn", "qu"]
DE_VOWELS = ["a", "e", "i", "o", "u", "ä", "ö", "ü", "ei", "au", "eu", "ie", "äu", "aa"]
DE_CODAS = ["", "n", "r", "l", "s", "ß", "ch", "ck", "nd", "ng", "st", "tz", "rt", "ft", "mm"]
DE_SUFFIXES = ["", "", "ung", "heit", "keit", "chen", "lein", "er", "en", "isch", "lich",
               "bar", "schaft", "tum", "nis", "e"]


def eo_word(rnd):
    word = rnd.choice(EO_PREFIXES)
    for _ in range(rnd.randint(1, 3)):
        word += rnd.choice(EO_ONSETS) + rnd.choice(EO_VOWELS)
    word += rnd.choice(EO_ONSETS[1:]) + rnd.choice(EO_ENDINGS)
    return word.capitalize() if rnd.random() < 0.05 else word


def de_word(rnd, noun):
    word = ""
    for _ in range(rnd.randint(1, 3)):
        word += rnd.choice(DE_ONSETS) + rnd.choice(DE_VOWELS) + rnd.choice(DE_CODAS)
    word += rnd.choice(DE_SUFFIXES)
    return word[:1].upper() + word[1:] if noun else word


def phrase(rnd, make):
    return " ".join(make() for _ in range(rnd.randint(2, 3)))


def translations(rnd, make):
    return ", ".join(make() for _ in range(rnd.choice([1, 1, 2, 2, 3, 4])))


def eo_line(rnd):
    r = rnd.random()
    if r < 0.002:
        head = rnd.choice(EO_AFFIXES)
    elif r < 0.08:
        head = phrase(rnd, lambda: eo_word(rnd))
    else:
        head = eo_word(rnd)
    return head + " ;" + translations(rnd, lambda: de_word(rnd, rnd.random() < 0.6))


def de_line(rnd):
    r = rnd.random()
    if r < 0.08:
        head = phrase(rnd, lambda: de_word(rnd, rnd.random() < 0.5))
    else:
        head = de_word(rnd, rnd.random() < 0.6)
    if rnd.random() < 0.03:
        head = head.upper()
    return head + " ;" + translations(rnd, lambda: eo_word(rnd))


def lines(rnd, count, make):
    out = []
    for _ in range(count):
        # About one line in two hundred repeats an earlier one.
        if out and rnd.random() < 0.005:
            out.append(rnd.choice(out))
        else:
            out.append(make(rnd))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir")
    parser.add_argument("--entries", type=int, required=True)
    parser.add_argument("--order", choices=["random", "sorted"], default="random")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sorter", default=os.path.join(here, "..", "build", "default", "stage",
                                                         "bin", "brivelo-sort"))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    rnd = random.Random(args.seed)
    for name, make in (("esperanto.txt", eo_line), ("deutsch.txt", de_line)):
        path = os.path.join(args.outdir, name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines(rnd, args.entries, make)) + "\n")
        if args.order == "sorted":
            if not os.access(args.sorter, os.X_OK):
                sys.exit(f"generate_dictionary: no sorter at {args.sorter} (build brivelo-sort first)")
            with open(path + ".tmp", "wb") as out:
                subprocess.run([args.sorter, path], stdout=out, check=True)
            os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
