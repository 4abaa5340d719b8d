#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader's measurement: words sampled from real running text, looked up as typed and
as Enter does (brivelo-lookup --base); how often the highlighted entry is the word's base
form.

The running text is the Esperanto and German translations that Debian packages carry as
message catalogues (/usr/share/locale/{eo,de}/LC_MESSAGES/*.mo), none of it written here.
Each sampled word has its base form written down by hand in bench/reader/<language>.tsv
(word, tab, base form; "-" where the word is no word of the language, such as a name or
an English word left untranslated). Words sampled but not yet labelled are printed and left out.

usage: reader_measurement.py BRIVELO_LOOKUP [--resources DIR] [--sample N] [--seed S]
"""

import argparse
import glob
import json
import os
import random
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

LETTERS = {
    "eo": "a-zA-ZĉĝĥĵŝŭĈĜĤĴŜŬ",
    "de": "a-zA-ZäöüßÄÖÜ",
}
# Letters the other language never writes: a word with one of them is not of this text.
FOREIGN = {
    "eo": re.compile(r"[qwxyQWXYäöüßÄÖÜ]"),
    "de": re.compile(r"[ĉĝĥĵŝŭĈĜĤĴŜŬ]"),
}
SPECIALS = str.maketrans({"ĉ": "cx", "ĝ": "gx", "ĥ": "hx", "ĵ": "jx", "ŝ": "sx", "ŭ": "ux",
                          "Ĉ": "Cx", "Ĝ": "Gx", "Ĥ": "Hx", "Ĵ": "Jx", "Ŝ": "Sx", "Ŭ": "Ux"})


def catalogue_texts(path):
    """The translated strings of one .mo file."""
    data = open(path, "rb").read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, _, translations = struct.unpack(order + "4I", data[4:20])
    texts = []
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i:translations + 8 * i + 8])
        for text in data[offset:offset + length].split(b"\0"):  # plural forms
            texts.append(text.decode("utf-8", "replace"))
    return texts[1:]  # the first is the catalogue's header


def running_words(language):
    """Every word of the catalogues' running text, in order, as it stands."""
    noise = re.compile(r"%[-+ #0-9.$]*[a-zA-Z]|%\([^)]*\)[a-z]|\{[^}]*\}|\$\{[^}]*\}|<[^>]*>|"
                       r"https?://\S+|--?[a-z][-a-z]*|\S+\.\w{2,4}\b|[&_](?=\w)|\\[nt]")
    word = re.compile("[%s]+(?:'(?![%s]))?" % (LETTERS[language], LETTERS[language]))
    words = []
    for path in sorted(glob.glob("/usr/share/locale/%s/LC_MESSAGES/*.mo" % language)):
        # Lists of names (languages, countries, currencies, keyboard layouts), no running text.
        if re.match(r"(iso_|xkeyboard-config)", os.path.basename(path)):
            continue
        for text in catalogue_texts(path):
            text = noise.sub(" ", text)
            for w in word.findall(text):
                if len(w.rstrip("'")) < 2 or FOREIGN[language].search(w):
                    continue
                if w.isupper() and len(w) > 1:  # abbreviations: GPL, URL, USB
                    continue
                words.append(w)
    return words


def labels(language):
    path = os.path.join(HERE, "reader", language + ".tsv")
    table = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            if line.strip() and not line.startswith("#"):
                word, base = line.rstrip("\n").split("\t")
                table[word] = base
    return table


def highlighted(lookup, resources, words, base, direction):
    args = [lookup, "--json"] + (["--base"] if base else []) + (["--resources", resources] if resources else [])
    env = dict(os.environ, LC_ALL="de_DE.UTF-8")
    out = subprocess.run(args, input="\n".join(words) + "\n", capture_output=True, text=True,
                         env=env, check=True).stdout
    return [json.loads(line)[direction]["rows"][2].rstrip(" ") for line in out.splitlines()]


def same(headword, base):
    """Whether a headword is the base form (or one of them, written "a|b" where a participle
    or adverb is listed as a word of its own): case aside, x-notation, a reflexive pronoun
    aside."""
    h = headword.translate(SPECIALS).casefold()
    for b in base.split("|"):
        b = b.translate(SPECIALS).casefold()
        if h == b or h in ("sich " + b, b + ", sich"):
            return True
    return False


def is_headword(lookup, resources, base, direction):
    forms = base.split("|")
    found = highlighted(lookup, resources, forms, False, direction)
    return any(same(h, f) for h, f in zip(found, forms))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lookup")
    parser.add_argument("--resources")
    parser.add_argument("--sample", type=int, default=200)
    parser.add_argument("--seed", type=int, default=2026)
    options = parser.parse_args()

    for language, direction, name in (("eo", "esperanto", "Esperanto"), ("de", "deutsch", "German")):
        words = running_words(language)
        # Distinct words, not tokens: the few function words that fill running text would
        # otherwise decide the figure.
        sample = random.Random(options.seed).sample(sorted(set(words)), options.sample)
        table = labels(language)
        missing = sorted({w for w in sample if w not in table})
        if missing:
            print("%s: %d sampled words have no label yet:" % (name, len(missing)), file=sys.stderr)
            print("\n".join(missing), file=sys.stderr)
        judged = [w for w in sample if w in table and table[w] != "-"]
        typed = highlighted(options.lookup, options.resources, judged, False, direction)
        based = highlighted(options.lookup, options.resources, judged, True, direction)
        listed = [is_headword(options.lookup, options.resources, table[w], direction) for w in judged]
        hits_typed = sum(same(h, table[w]) for h, w in zip(typed, judged))
        hits_based = sum(same(h, table[w]) for h, w in zip(based, judged))
        in_list = sum(listed)
        hits_typed_listed = sum(same(h, table[w]) for h, w, l in zip(typed, judged, listed) if l)
        hits_based_listed = sum(same(h, table[w]) for h, w, l in zip(based, judged, listed) if l)
        print("%s: %d distinct words in the catalogues, %d sampled, %d with a base form" %
              (name, len(set(words)), len(sample), len(judged)))
        print("  all sampled words:           as typed %5.1f %%   Enter %5.1f %%" %
              (100.0 * hits_typed / len(judged), 100.0 * hits_based / len(judged)))
        print("  base form in the dictionary: %d words, as typed %5.1f %%   Enter %5.1f %%" %
              (in_list, 100.0 * hits_typed_listed / max(in_list, 1),
               100.0 * hits_based_listed / max(in_list, 1)))
        for w, h, l in zip(judged, based, listed):
            if l and not same(h, table[w]):
                print("    missed: %s -> %s (highlighted %s)" % (w, table[w], h))


if __name__ == "__main__":
    main()
