#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""brivelo-lookup --json against a second, plain model of the same rules (rules_model).

It loads random dictionaries (all encodings, line ends, separators, broken bytes), sorts
them stably (the program's sort keeps equal entries in file order too), and predicts
cursor, rows and translation of random search texts in each locale. Any difference fails
the test.

    lookup_model.py BRIVELO_LOOKUP [ROUNDS]
"""

import json
import os
import random
import subprocess
import sys
import tempfile
from functools import cmp_to_key

from rules_model import (LC_ALL, cell, compare_entries, decode_file, direction, headword, libc,
                         search_text, split_lines)

LOCALES = ["C", "C.UTF-8", "de_DE.UTF-8", "eo.UTF-8"]


PIECES = ["a", "b", "Z", "hund", "Hund", "hunde", "hundo", "ä", "Ä", "ß", "ö", "cx", "CX", "cX",
          "ĉ", "Ĉ", "ŝ", "ŭ", "~", "~o", "mal~", " ", " ;", ";", "\t", "€", "😀", "ǆ", "ı", "İ"]
RAW = [b"\0", b"\xff", b"\xc3", b"\xe2\x82", b"\xed\xa0\x80", b"\xc0\x80", b"\x80"]


def random_line(rnd):
    parts = []
    for _ in range(rnd.randint(0, 6)):
        parts.append(rnd.choice(RAW) if rnd.random() < 0.08 else rnd.choice(PIECES).encode())
    return b"".join(parts)


def random_file(rnd):
    lines = [random_line(rnd) for _ in range(rnd.randint(0, 25))]
    if lines and rnd.random() < 0.3:
        lines.append(rnd.choice(lines))
    kind = rnd.choice(["utf8", "utf8", "bom", "le", "be"])
    if kind in ("le", "be"):
        # Clean text, encoded with a mark; now and then a lone surrogate or an odd byte.
        text = "\n".join(l.decode("utf-8", "replace").replace("\0", "") for l in lines)
        body = text.encode("utf-16-le" if kind == "le" else "utf-16-be")
        if rnd.random() < 0.3:
            body += b"\x00\xd8" if kind == "le" else b"\xd8\x00"
        if rnd.random() < 0.3:
            body += b"x"
        return (b"\xff\xfe" if kind == "le" else b"\xfe\xff") + body
    ends = [rnd.choice([b"\n", b"\r\n", b"\r", b"\n\r"]) for _ in lines]
    data = b"".join(l + e for l, e in zip(lines, ends))
    if data and rnd.random() < 0.3:
        data = data.rstrip(b"\r\n")
    return (b"\xef\xbb\xbf" if kind == "bom" else b"") + data


def main():
    lookup = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    rnd = random.Random(20261215)
    checked, skipped = 0, []
    with tempfile.TemporaryDirectory() as folder:
        for locale in LOCALES:
            if libc.setlocale(LC_ALL, locale.encode()) is None:
                skipped.append(locale)
                continue
            for _ in range(rounds):
                files = {name: random_file(rnd) for name in ("deutsch.txt", "esperanto.txt")}
                lists = {}
                for name, data in files.items():
                    with open(os.path.join(folder, name), "wb") as f:
                        f.write(data)
                    lists[name] = sorted(split_lines(decode_file(data)), key=cmp_to_key(compare_entries))
                texts = [random_line(rnd) for _ in range(12)]
                for entries in lists.values():
                    texts += entries[:4] + [headword(line) for line in entries[:4]]
                    texts += [cell(line) for line in entries[:2]]
                texts = [t.replace(b"\n", b"").replace(b"\r", b"") for t in texts]
                # Headwords with white space around them, a CR before the line's LF included.
                for entries in lists.values():
                    texts += [b" " + headword(line) + b"\t" for line in entries[:2]]
                    texts += [headword(line) + b" \r" for line in entries[2:4]]
                result = subprocess.run([lookup, "--resources", folder, "--json"], input=b"".join(t + b"\n" for t in texts),
                                        capture_output=True, env=dict(os.environ, LC_ALL=locale), timeout=60)
                assert result.returncode == 0, result.stderr
                answers = [json.loads(line) for line in result.stdout.decode("utf-8").splitlines()]
                assert len(answers) == len(texts), (len(answers), len(texts))
                for text, answer in zip(texts, answers):
                    x = search_text(text)
                    expected = {"text": text.decode("utf-8", "replace"),
                                "esperanto": direction(lists["esperanto.txt"], x),
                                "deutsch": direction(lists["deutsch.txt"], x)}
                    if answer != expected:
                        print(f"locale {locale}: text {text!r}\n files {files!r}\n got {answer}\n expected {expected}")
                        return 1
                    checked += 1
    for locale in skipped:
        print(f"SKIPPED locale {locale}: not installed (run scripts/install-deps.sh as root)")
    print(f"{checked} look-ups agree with the model")
    return 0 if checked else 77


if __name__ == "__main__":
    sys.exit(main())
