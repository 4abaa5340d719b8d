#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shipped dictionary files Resources/esperanto.txt and Resources/deutsch.txt.

Format, duplicate headwords, agreement of the two directions, spelling against Debian's
Esperanto word lists (wesperanto and hunspell's eo) and hunspell's German dictionary,
minimum sizes, and that the files are what build_dictionary.py makes of the sources. Exits 0 when all holds, 1 on
any fault, and SKIP_CODE when the spelling tools are not installed.

Usage: check_dictionary.py [--sort-tool PATH]
"""

import argparse
import locale
import os
import re
import shutil
import subprocess
import sys

import build_dictionary as build

SKIP_CODE = 77
ESPERANTO_WORDS = "/usr/share/dict/esperanto"
HUNSPELL_DICTIONARY = "de_DE"
HUNSPELL_ESPERANTO = "eo"
ALLOW_ESPERANTO = os.path.join(build.HERE, "allow-esperanto.txt")
ALLOW_GERMAN = os.path.join(build.HERE, "allow-german.txt")
# What a daily dictionary needs at least, in each direction; the lists must never fall
# below it.
MIN_ENTRIES = 15000
MIN_TRANSLATIONS_PER_ENTRY = 1.5
MAX_ALLOWED_ESPERANTO = 0.03
MAX_ALLOWED_GERMAN = 0.03
SHOWN_PER_RULE = 40
# The affixes of the Fundamento and of the Academy's official additions, and the grammatical
# endings: the word analysis explains built words by these entries, so none may be missing.
OFFICIAL_AFFIXES = (
    "bo~ dis~ ek~ eks~ fi~ ge~ mal~ mis~ pra~ re~ "
    "~acx~ ~ad~ ~ajx~ ~an~ ~ar~ ~cxj~ ~ebl~ ~ec~ ~eg~ ~ej~ ~em~ ~end~ ~er~ ~estr~ ~et~ "
    "~id~ ~ig~ ~igx~ ~il~ ~in~ ~ind~ ~ing~ ~ism~ ~ist~ ~nj~ ~obl~ ~on~ ~op~ ~uj~ ~ul~ ~um~ "
    "~ant~ ~int~ ~ont~ ~at~ ~it~ ~ot~ "
    "~o ~a ~e ~i ~as ~is ~os ~us ~u ~j ~n").split()

X_NOTATION = {"cx": "ĉ", "gx": "ĝ", "hx": "ĥ", "jx": "ĵ", "sx": "ŝ", "ux": "ŭ",
              "Cx": "Ĉ", "Gx": "Ĝ", "Hx": "Ĥ", "Jx": "Ĵ", "Sx": "Ŝ", "Ux": "Ŭ",
              "CX": "Ĉ", "GX": "Ĝ", "HX": "Ĥ", "JX": "Ĵ", "SX": "Ŝ", "UX": "Ŭ"}
SUPERSIGNED = set("ĉĝĥĵŝŭĈĜĤĴŜŬ")


class Faults:
    def __init__(self):
        self.by_rule = {}

    def add(self, rule, text):
        self.by_rule.setdefault(rule, []).append(text)

    def report(self):
        for rule, texts in self.by_rule.items():
            print(f"FAULT {rule}: {len(texts)}")
            for text in texts[:SHOWN_PER_RULE]:
                print(f"    {text}")
            if len(texts) > SHOWN_PER_RULE:
                print(f"    ... and {len(texts) - SHOWN_PER_RULE} more")
        return not self.by_rule


def from_x_notation(word):
    out, i = [], 0
    while i < len(word):
        pair = word[i:i + 2]
        if pair in X_NOTATION:
            out.append(X_NOTATION[pair])
            i += 2
        else:
            out.append(word[i])
            i += 1
    return "".join(out)


def check_format(name, data, faults):
    """Gives the file's entries as (headword, [(label, [meanings])]) after checking its bytes
    and lines."""
    rule = f"format of {name}"
    if data.startswith(b"\xef\xbb\xbf"):
        faults.add(rule, "starts with a byte-order mark")
    if b"\r" in data:
        faults.add(rule, "contains CR")
    if data and not data.endswith(b"\n"):
        faults.add(rule, "last line has no LF")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.add(rule, f"not UTF-8: {error}")
        return []
    entries = []
    for number, line in enumerate(text.lstrip("\ufeff").split("\n")[:-1], 1):
        where = f"{name}:{number}: \"{line}\""
        if not line:
            faults.add(rule, f"{name}:{number}: empty line")
            continue
        if line != line.rstrip() or line != line.lstrip():
            faults.add(rule, f"{where}: space at the start or end")
        if "\t" in line or "  " in line:
            faults.add(rule, f"{where}: tab or double space")
        if SUPERSIGNED & set(line):
            faults.add(rule, f"{where}: Esperanto letter not in x-notation")
        headword, sep, translation = line.partition(build.SEPARATOR)
        if not sep:
            faults.add(rule, f"{where}: no separator \" ;\"")
            continue
        try:
            raw = build.split_translation(translation)
        except ValueError as error:
            faults.add(rule, f"{where}: {error}")
            continue
        senses = [(label.strip() if label is not None else None, [w.strip() for w in words])
                  for label, words in raw]
        if not headword or any(not w for _, words in senses for w in words) \
                or any(label == "" for label, _ in senses):
            faults.add(rule, f"{where}: empty headword, translation, meaning or label")
        elif build.render_translation(senses) != translation:
            faults.add(rule, f"{where}: meanings not separated by \", \", senses by \"; \", "
                             "or a label not after a single space")
        if any(len(set(words)) != len(words) for _, words in senses):
            faults.add(rule, f"{where}: a meaning given twice")
        entries.append((headword, senses))
    return entries


def check_order(name, data, faults):
    """The program takes its fast path at start-up only for files already in its order."""
    locale.setlocale(locale.LC_COLLATE, build.SORT_LOCALE)
    lines = data.decode("utf-8", "replace").split("\n")[:-1]
    for number, (before, line) in enumerate(zip(lines, lines[1:]), 2):
        if build.compare_entries(before, line) > 0:
            faults.add(f"order of {name}", f"{name}:{number}: \"{line}\" belongs before the line above")


def check_duplicates(name, entries, faults):
    seen = set()
    for headword, _ in entries:
        if headword in seen:
            faults.add(f"duplicate headwords in {name}", headword)
        seen.add(headword)


def check_affixes(esperanto, faults):
    headwords = {headword for headword, _ in esperanto}
    for affix in OFFICIAL_AFFIXES:
        if affix not in headwords:
            faults.add("official affixes and endings missing", affix)
    for headword in sorted(headwords):
        if build.is_affix(headword) and headword not in OFFICIAL_AFFIXES:
            faults.add("affix entries that are no official affix", headword)


def check_agreement(esperanto, german, one_directional, faults):
    rule = "the two files disagree"
    espa, deut = dict(esperanto), dict(german)
    for headword, meanings in esperanto:
        if build.is_affix(headword) or headword in one_directional:
            continue
        for meaning in meanings:
            if headword not in deut.get(build.german_headword(meaning), []):
                faults.add(rule, f"esperanto.txt \"{headword}\" gives \"{meaning}\", "
                                 f"but deutsch.txt has no \"{build.german_headword(meaning)}\" "
                                 "leading back to it")
    for headword, meanings in german:
        for meaning in meanings:
            if meaning in one_directional:
                faults.add(rule, f"deutsch.txt \"{headword}\" leads to the one-directional "
                                 f"entry \"{meaning}\"")
            elif build.is_affix(meaning):
                continue  # an ending or affix named as a pointer to the grammar
            # A sense labelled "(sich)" leads to a word that reads the reflexive verb.
            elif not {build.german_reading(headword),
                      build.sense_reading(headword, build.REFLEXIVE_LABEL)} \
                    & set(espa.get(meaning, [])):
                faults.add(rule, f"deutsch.txt \"{headword}\" gives \"{meaning}\", "
                                 f"but esperanto.txt has no \"{meaning}\" leading back to it")


def check_allow_list(name, allowed, unknown, faults):
    for word in sorted(set(allowed) - unknown):
        faults.add(f"unneeded entries in {name}", f"\"{word}\" is spelt right or no longer used")


def check_esperanto_spelling(entries, faults):
    """Gives (allow-listed forms, forms checked)."""
    with open(ESPERANTO_WORDS, encoding="utf-8") as f:
        known = set(f.read().split("\n"))
    allowed = build.read_annotated_list(ALLOW_ESPERANTO)
    forms = {}
    for headword, _ in entries:
        if build.is_affix(headword):
            continue
        for word in headword.split(" "):
            forms.setdefault(from_x_notation(word), headword)
    unknown = hunspell_unknown(HUNSPELL_ESPERANTO, sorted(f for f in forms if f not in known))
    allowed_x = {from_x_notation(word): word for word in allowed}
    for form in sorted(unknown - set(allowed_x)):
        faults.add("Esperanto spelling", f"\"{form}\" in headword \"{forms[form]}\"")
    check_allow_list("allow-esperanto.txt", allowed_x, unknown, faults)
    return len(unknown & set(allowed_x)), len(forms)


def hunspell_unknown(dictionary, words):
    """Gives the words hunspell does not know. It reports the parts of a word it splits
    ("Saud" of "Saud-Arabio"), so a word counts as unknown when any of its parts is."""
    if not words:
        return set()
    result = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-l"],
                            input="\n".join(words) + "\n", capture_output=True, text=True,
                            env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
    reported = set(result.stdout.split())
    return {word for word in words
            if word in reported or reported & set(re.split(r"[^\w]+", word))}


def german_words(text):
    """The words of a German headword or label as hunspell sees them."""
    return [word.strip(",") for word in text.split(" ") if word.strip(",")]


def check_german_spelling(entries, labels, faults):
    """Gives (German headwords with an allow-listed word, headwords checked). Labels of
    senses are German text and are checked too."""
    allowed = build.read_annotated_list(ALLOW_GERMAN)
    words = {}
    for headword, _ in entries:
        for word in german_words(headword):
            words.setdefault(word, f"headword \"{headword}\"")
    for label in labels:
        for word in german_words(label):
            words.setdefault(word, f"label \"({label})\"")
    unknown = hunspell_unknown(HUNSPELL_DICTIONARY, sorted(words))
    for word in sorted(unknown - set(allowed)):
        faults.add("German spelling", f"\"{word}\" in {words[word]}")
    check_allow_list("allow-german.txt", allowed, unknown, faults)
    used = unknown & set(allowed)
    return (sum(1 for headword, _ in entries if used & set(german_words(headword))),
            len(entries))


def translations_per_entry(entries):
    return sum(len(meanings) for _, meanings in entries) / max(len(entries), 1)


def check_current(texts, sort_tool, faults):
    try:
        expected = build.build(sort_tool)
    except build.SourceError as error:
        faults.add("sources", str(error))
        return
    except subprocess.CalledProcessError as error:
        faults.add("sort tool", f"{sort_tool} failed: {error.stderr.decode(errors='replace')}")
        return
    for (name, data), text in zip(texts, expected):
        if data != text.encode("utf-8"):
            faults.add("generated files out of date",
                       f"Resources/{name} differs from what build_dictionary.py makes; "
                       "edit dictionary/source and run the generator")


def missing_tools():
    if not os.path.exists(ESPERANTO_WORDS):
        return f"{ESPERANTO_WORDS} is missing (package wesperanto)"
    if not shutil.which("hunspell"):
        return "hunspell is missing (package hunspell)"
    probe = subprocess.run(["hunspell", "-D"], input="", capture_output=True, text=True)
    for dictionary, package in ((HUNSPELL_DICTIONARY, "hunspell-de-de"),
                                (HUNSPELL_ESPERANTO, "myspell-eo")):
        if f"/{dictionary}\n" not in probe.stderr + probe.stdout + "\n" and \
                not os.path.exists(f"/usr/share/hunspell/{dictionary}.dic"):
            return f"hunspell dictionary {dictionary} is missing (package {package})"
    try:
        locale.setlocale(locale.LC_COLLATE, build.SORT_LOCALE)
    except locale.Error:
        return f"locale {build.SORT_LOCALE} is missing"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sort-tool", default=build.DEFAULT_SORT_TOOL)
    args = parser.parse_args()

    missing = missing_tools()
    if missing:
        print(f"SKIPPED: dictionary check cannot run: {missing}", file=sys.stderr)
        return SKIP_CODE

    faults = Faults()
    one_directional = build.read_annotated_list(build.ONE_DIRECTIONAL)
    texts, parsed = [], {}
    for name in ("esperanto.txt", "deutsch.txt"):
        with open(os.path.join(build.RESOURCES, name), "rb") as f:
            data = f.read()
        texts.append((name, data))
        parsed[name] = check_format(name, data, faults)
        check_order(name, data, faults)
        check_duplicates(name, parsed[name], faults)
    flat = {name: [(headword, build.words_of(senses)) for headword, senses in entries]
            for name, entries in parsed.items()}
    esperanto, german = flat["esperanto.txt"], flat["deutsch.txt"]
    labels = sorted({label for entries in parsed.values() for _, senses in entries
                     for label, _ in senses if label})

    check_agreement(esperanto, german, one_directional, faults)
    check_affixes(esperanto, faults)
    allowed_eo, forms_eo = check_esperanto_spelling(esperanto, faults)
    allowed_de, headwords_de = check_german_spelling(german, labels, faults)
    check_current(texts, args.sort_tool, faults)

    ratio_eo = allowed_eo / max(forms_eo, 1)
    ratio_de = allowed_de / max(headwords_de, 1)
    for name, entries in (("Esperanto", esperanto), ("German", german)):
        print(f"{name + ' headwords:':20} {len(entries)} (at least {MIN_ENTRIES}), "
              f"{translations_per_entry(entries):.3f} translations per entry "
              f"(at least {MIN_TRANSLATIONS_PER_ENTRY})")
    print(f"Labelled senses:     {sum(1 for e in parsed.values() for _, s in e for l, _ in s if l)}")
    print(f"One-directional:     {len(one_directional)} entries plus "
          f"{sum(1 for h, _ in esperanto if build.is_affix(h))} affixes and endings")
    print(f"Allow-listed Esperanto forms:  {allowed_eo} of {forms_eo} ({ratio_eo:.2%})")
    print(f"Allow-listed German headwords: {allowed_de} of {headwords_de} ({ratio_de:.2%})")
    for name, entries in (("Esperanto", esperanto), ("German", german)):
        if len(entries) < MIN_ENTRIES:
            faults.add("too few entries", f"{name} headwords: {len(entries)} < {MIN_ENTRIES}")
        if translations_per_entry(entries) < MIN_TRANSLATIONS_PER_ENTRY:
            faults.add("too few translations",
                       f"{name}: {translations_per_entry(entries):.3f} translations per entry "
                       f"< {MIN_TRANSLATIONS_PER_ENTRY}")
    if ratio_eo >= MAX_ALLOWED_ESPERANTO:
        faults.add("allow-list too long", f"Esperanto {ratio_eo:.2%} >= {MAX_ALLOWED_ESPERANTO:.0%}")
    if ratio_de >= MAX_ALLOWED_GERMAN:
        faults.add("allow-list too long", f"German {ratio_de:.2%} >= {MAX_ALLOWED_GERMAN:.0%}")

    if not faults.report():
        return 1
    print("dictionary check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
