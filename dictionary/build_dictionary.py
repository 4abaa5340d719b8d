#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Resources/esperanto.txt and Resources/deutsch.txt from the dictionary sources.

dictionary/source/*.txt hold Esperanto entries, "esperanto-headword ;Deutsch1, Deutsch2";
lines with the same headword are merged. The German file is their inversion, so the two
directions agree by construction; affixes, endings and the entries listed in
one-directional.txt are left out of it. dictionary/german/*.txt hold German entries
written per sense ("Gericht ;tribunalo, jugxejo (Justiz); plado (Speise)"): such an entry
replaces the inverted line of its headword, and each of its Esperanto words gets the
German word too, so both directions still agree; an affix or ending it names ("~os") is
a pointer to the grammar and stays one-directional.

A translation text is a list of senses separated by "; ", each a list of words separated
by ", " with an optional label in parentheses at its end. A German reflexive verb is
written "sich freuen" in Esperanto entries and stands as "freuen, sich" in the German
file, so that typing the verb finds it.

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
GERMAN_DIR = os.path.join(HERE, "german")
ONE_DIRECTIONAL = os.path.join(HERE, "one-directional.txt")
RESOURCES = os.path.join(REPO, "Resources")
DEFAULT_SORT_TOOL = os.path.join(REPO, "build", "default", "stage", "bin", "brivelo-sort")
SORT_LOCALE = "de_DE.UTF-8"
SEPARATOR = " ;"
MEANING_SEPARATOR = ", "
SENSE_SEPARATOR = "; "
REFLEXIVE_PREFIX = "sich "
REFLEXIVE_SUFFIX = ", sich"
# A German entry's sense with this label is its reflexive verb ("ändern ;sxangxi (etwas);
# sxangxigxi (sich)"): its Esperanto words read "sich ändern", not "ändern".
REFLEXIVE_LABEL = "sich"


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


def text_files(directory):
    if not os.path.isdir(directory):
        return []
    return sorted(os.path.join(directory, name) for name in os.listdir(directory)
                  if name.endswith(".txt"))


# The general vocabulary is read first, so that its senses lead where a headword also
# stands in a domain file, and its words lead in the inverted German lines.
GENERAL_FILES = ("roots-a-k.txt", "roots-l-z.txt", "function-words.txt")


def source_files():
    def rank(path):
        name = os.path.basename(path)
        return GENERAL_FILES.index(name) if name in GENERAL_FILES else len(GENERAL_FILES)
    return sorted(text_files(SOURCE_DIR), key=rank)


def german_files():
    return text_files(GERMAN_DIR)


def split_translation(text):
    """Gives the senses of a translation text as [(label or None, [words])], unnormalised.

    Raises ValueError when a parenthesis stands anywhere but around a sense's final label.
    """
    senses = []
    for part in text.split(";"):
        body, label = part.rstrip(), None
        if body.endswith(")"):
            opening = body.rfind("(")
            if opening < 0:
                raise ValueError(f"\")\" without \"(\" in \"{part.strip()}\"")
            body, label = body[:opening], body[opening + 1:-1]
        if "(" in body or ")" in body:
            raise ValueError(f"parentheses only around a label at the end of a sense: "
                             f"\"{part.strip()}\"")
        senses.append((label, body.split(",")))
    return senses


def render_translation(senses):
    return SENSE_SEPARATOR.join(
        MEANING_SEPARATOR.join(words) + (f" ({label})" if label else "")
        for label, words in senses)


def words_of(senses):
    """All words of the senses, each once, in order."""
    out = []
    for _, words in senses:
        out.extend(word for word in words if word not in out)
    return out


def german_headword(word):
    """"sich freuen" stands in the German file as "freuen, sich"."""
    if word.startswith(REFLEXIVE_PREFIX) and len(word) > len(REFLEXIVE_PREFIX):
        return word[len(REFLEXIVE_PREFIX):] + REFLEXIVE_SUFFIX
    return word


def german_reading(headword):
    """The inverse of german_headword: "freuen, sich" reads "sich freuen"."""
    if headword.endswith(REFLEXIVE_SUFFIX) and len(headword) > len(REFLEXIVE_SUFFIX):
        return REFLEXIVE_PREFIX + headword[:-len(REFLEXIVE_SUFFIX)]
    return headword


def sense_reading(headword, label):
    """How an Esperanto word of a German entry's sense reads the German headword."""
    if label == REFLEXIVE_LABEL and not headword.endswith(REFLEXIVE_SUFFIX):
        return REFLEXIVE_PREFIX + headword
    return german_reading(headword)


def add_senses(senses, new):
    """Merges senses into a headword's list: a label seen before takes the new words."""
    for label, words in new:
        target = next((s for l, s in senses if l == label), None)
        if target is None:
            target = []
            senses.append((label, target))
        target.extend(word for word in words if word not in target)


def read_entries(paths, once=False):
    """Gives {headword: [(label, [words])]} merged over the files, and where each headword
    was first written. With once, a headword written twice is an error."""
    merged, places = {}, {}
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
                # The other direction lists headwords separated by ", " and "; ".
                bare = headword[:-len(REFLEXIVE_SUFFIX)] \
                    if headword.endswith(REFLEXIVE_SUFFIX) else headword
                if any(mark in bare for mark in ",;()"):
                    raise SourceError(f"{where}: \",\", \";\" or a parenthesis in the headword "
                                      f"\"{headword}\"")
                try:
                    raw = split_translation(text)
                except ValueError as error:
                    raise SourceError(f"{where}: {error}") from None
                senses = []
                for label, words in raw:
                    words = [" ".join(word.split()) for word in words]
                    if not all(words):
                        raise SourceError(f"{where}: empty meaning in \"{line}\"")
                    if label is not None:
                        label = " ".join(label.split())
                        if not label:
                            raise SourceError(f"{where}: empty label in \"{line}\"")
                    add_senses(senses, [(label, words)])
                if once and headword in places:
                    raise SourceError(f"{where}: \"{headword}\" is written already at "
                                      f"{places[headword]}")
                add_senses(merged.setdefault(headword, []), senses)
                places.setdefault(headword, where)
    return merged, places


def read_sources(paths):
    """Gives the Esperanto entries {headword: [(label, [words])]} merged over all files."""
    return read_entries(paths)[0]


def is_adverb_of(headword, others):
    """An adverb in ~e whose adjective in ~a gives the same German word ("rapide", "rapida")."""
    return headword.endswith("e") and headword[:-1] + "a" in others


def invert(esperanto, one_directional):
    """Gives {German headword: [Esperanto words]} from the Esperanto entries.

    The Esperanto words whose first meaning is the German word come first, and an adverb
    after its adjective; otherwise they keep the order in which the sources give them.
    """
    german = {}
    for headword, senses in esperanto.items():
        if is_affix(headword) or headword in one_directional:
            continue
        for place, meaning in enumerate(words_of(senses)):
            targets = german.setdefault(german_headword(meaning), [])
            if all(word != headword for word, _ in targets):
                targets.append((headword, place > 0))
    inverted = {}
    for meaning, targets in german.items():
        others = {word for word, _ in targets}
        inverted[meaning] = [word for word, _ in sorted(
            targets, key=lambda target: (target[1], is_adverb_of(target[0], others)))]
    return inverted


def combine(esperanto, german_entries, german_places, one_directional):
    """Gives {German headword: senses}: the inversion, with the German entries in place of
    the lines they rewrite. Adds the German entries' pairs to the Esperanto entries first."""
    for headword, senses in german_entries.items():
        where = german_places[headword]
        for label, words in senses:
            for word in words:
                if word in one_directional:
                    raise SourceError(f"{where}: \"{headword}\" leads to the one-directional "
                                      f"entry \"{word}\"")
                # An ending or affix ("werden ;...; ~os (Zukunft)") points to the grammar;
                # its own line describes it, so it gets no German word back.
                if is_affix(word):
                    continue
                reading = sense_reading(headword, label)
                if reading not in words_of(esperanto.get(word, [])):
                    add_senses(esperanto.setdefault(word, []), [(None, [reading])])
    german = {headword: [(None, words)]
              for headword, words in invert(esperanto, one_directional).items()}
    for headword, senses in german_entries.items():
        written = words_of(senses)
        missing = [word for word in german[headword][0][1] if word not in written]
        # An entry without labels only orders its words, so further words follow them; one
        # with labels must say which sense each word belongs to.
        if missing and any(label is not None for label, _ in senses):
            raise SourceError(f"{german_places[headword]}: \"{headword}\" lacks "
                              f"\"{missing[0]}\", which gives \"{german_reading(headword)}\"")
        german[headword] = [(label, list(words)) for label, words in senses]
        if missing:
            add_senses(german[headword], [(None, missing)])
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
    # Lines the order ties ("dio ;Gott", "Dio ;Gott") keep their input order in the tool's
    # stable sort; giving them in byte order makes both ways agree, whatever the sources' order.
    lines = sorted(lines)
    if sort_tool and os.access(sort_tool, os.X_OK):
        return tool_sort(sort_tool, lines)
    return python_sort(lines)


def render(entries, sort_tool):
    lines = [headword + SEPARATOR + render_translation(senses)
             for headword, senses in entries.items()]
    return "".join(line + "\n" for line in sort_lines(lines, sort_tool))


def build(sort_tool=DEFAULT_SORT_TOOL):
    """Gives the texts of (esperanto.txt, deutsch.txt) as the sources define them."""
    one_directional = read_annotated_list(ONE_DIRECTIONAL)
    esperanto = read_sources(source_files())
    unknown = sorted(set(one_directional) - set(esperanto))
    if unknown:
        raise SourceError("one-directional.txt names unknown headwords: " + ", ".join(unknown))
    # A German entry fixes the order and senses of its line, so it stands in one place only.
    german_entries, german_places = read_entries(german_files(), once=True)
    german = combine(esperanto, german_entries, german_places, one_directional)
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
