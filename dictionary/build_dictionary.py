#!/usr/bin/env python3
"""Builds Resources/esperanto.txt and Resources/deutsch.txt from dictionary/source/*.txt.

Every source line is "esperanto-headword ;Deutsch1, Deutsch2". Lines with the same
Esperanto headword are merged. The German file is the inversion of the Esperanto one,
so the two directions agree by construction; affixes, endings and the entries listed in
one-directional.txt are left out of the inversion.

Usage: build_dictionary.py [--sort-tool PATH]
"""

import argparse
import functools
import locale
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SOURCE_DIR = os.path.join(HERE, "source")
ONE_DIRECTIONAL = os.path.join(HERE, "one-directional.txt")
RESOURCES = os.path.join(REPO, "Resources")
DEFAULT_SORT_TOOL = os.path.join(REPO, "build", "default", "stage", "bin", "brivelo-sort")
SORT_LOCALE = "de_DE.UTF-8"
SEPARATOR = " ;"
MEANING_SEPARATOR = ", "


class SourceError(Exception):
    pass


def is_affix(headword):
    # Affixes and endings are written with a tilde ("mal~", "~eg~", "~o").
    return "~" in headword


def read_annotated_list(path):
    """Reads a "word ;reason" file into a dict word -> reason; '#' starts a comment line."""
    entries = {}
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            word, sep, reason = line.partition(SEPARATOR)
            if not sep or not word or not reason.strip():
                raise SourceError(f"{path}:{number}: expected \"word ;reason\", got \"{line}\"")
            entries[word] = reason.strip()
    return entries


def source_files():
    return sorted(os.path.join(SOURCE_DIR, name) for name in os.listdir(SOURCE_DIR)
                  if name.endswith(".txt"))


def read_sources(paths):
    """Gives {headword: [meanings in first-seen order]} merged over all source files."""
    merged = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                headword, sep, text = line.partition(SEPARATOR)
                where = f"{os.path.relpath(path, REPO)}:{number}"
                if not sep or not headword.strip() or not text.strip():
                    raise SourceError(f"{where}: expected \"headword ;translation\", got \"{line}\"")
                if headword != headword.strip():
                    raise SourceError(f"{where}: spaces around the headword \"{headword}\"")
                meanings = merged.setdefault(headword, [])
                for meaning in text.split(","):
                    meaning = " ".join(meaning.split())
                    if not meaning:
                        raise SourceError(f"{where}: empty meaning in \"{line}\"")
                    if meaning not in meanings:
                        meanings.append(meaning)
    return merged


def invert(esperanto, one_directional):
    german = {}
    for headword, meanings in esperanto.items():
        if is_affix(headword) or headword in one_directional:
            continue
        for meaning in meanings:
            targets = german.setdefault(meaning, [])
            if headword not in targets:
                targets.append(headword)
    return german


def upper_like_towupper(text):
    # The program upper-cases character by character; Python's "ß".upper() would give "SS".
    out = []
    for ch in text:
        up = ch.upper()
        out.append(up if len(up) == 1 else ch)
    return "".join(out)


def headword_of(line):
    return line.split(SEPARATOR, 1)[0]


def compare_entries(a, b):
    """The program's dictionary order: headwords first, whole lines only to break a tie."""
    def collate(x, y):
        return locale.strcoll(upper_like_towupper(x), upper_like_towupper(y))
    return collate(headword_of(a), headword_of(b)) or collate(a, b)


def python_sort(lines):
    locale.setlocale(locale.LC_COLLATE, SORT_LOCALE)
    keyed = functools.cmp_to_key(lambda a, b: compare_entries(a, b) or ((a > b) - (a < b)))
    return sorted(lines, key=keyed)


def tool_sort(tool, lines):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("".join(line + "\n" for line in lines))
        name = f.name
    try:
        env = dict(os.environ, LC_ALL=SORT_LOCALE)
        result = subprocess.run([tool, name], env=env, check=True, capture_output=True)
    finally:
        os.unlink(name)
    return result.stdout.decode("utf-8").split("\n")[:-1]


def sort_lines(lines, sort_tool):
    if sort_tool and os.access(sort_tool, os.X_OK):
        return tool_sort(sort_tool, lines)
    return python_sort(lines)


def render(entries, sort_tool):
    lines = [headword + SEPARATOR + MEANING_SEPARATOR.join(meanings)
             for headword, meanings in entries.items()]
    return "".join(line + "\n" for line in sort_lines(lines, sort_tool))


def build(sort_tool=DEFAULT_SORT_TOOL):
    """Gives the texts of (esperanto.txt, deutsch.txt) as the sources define them."""
    one_directional = read_annotated_list(ONE_DIRECTIONAL)
    esperanto = read_sources(source_files())
    unknown = sorted(set(one_directional) - set(esperanto))
    if unknown:
        raise SourceError("one-directional.txt names unknown headwords: " + ", ".join(unknown))
    german = invert(esperanto, one_directional)
    return render(esperanto, sort_tool), render(german, sort_tool)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sort-tool", default=DEFAULT_SORT_TOOL,
                        help="program that prints a file's lines in dictionary order")
    args = parser.parse_args()
    try:
        esperanto_text, german_text = build(args.sort_tool)
    except (SourceError, locale.Error, subprocess.CalledProcessError) as error:
        print(f"build_dictionary: {error}", file=sys.stderr)
        return 1
    for name, text in (("esperanto.txt", esperanto_text), ("deutsch.txt", german_text)):
        with open(os.path.join(RESOURCES, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{name}: {text.count(chr(10))} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
