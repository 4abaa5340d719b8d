#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""brivelo-lookup --json against a second, plain model of the same rules.

The model is written here from the rules alone, calling the C library through ctypes
for the locale's character and collation services. It loads random dictionaries (all
encodings, line ends, separators, broken bytes), sorts them stably (the program's sort
keeps equal entries in file order too), and predicts cursor, rows and translation of
random search texts in each locale. Any difference fails the test.

    lookup_model.py BRIVELO_LOOKUP [ROUNDS]
"""

import ctypes
import json
import os
import random
import subprocess
import sys
import tempfile
from functools import cmp_to_key

LC_ALL = 6
LOCALES = ["C", "C.UTF-8", "de_DE.UTF-8", "eo.UTF-8"]

libc = ctypes.CDLL("libc.so.6")
libc.setlocale.restype = ctypes.c_char_p
libc.setlocale.argtypes = [ctypes.c_int, ctypes.c_char_p]
libc.mbrtowc.restype = ctypes.c_size_t
libc.mbrtowc.argtypes = [ctypes.POINTER(ctypes.c_wchar), ctypes.c_char_p, ctypes.c_size_t, ctypes.c_void_p]
libc.wcrtomb.restype = ctypes.c_size_t
libc.wcrtomb.argtypes = [ctypes.c_char_p, ctypes.c_wchar, ctypes.c_void_p]
libc.towupper.restype = ctypes.c_uint
libc.towupper.argtypes = [ctypes.c_uint]
libc.strcoll.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
ERROR, INCOMPLETE = 2**64 - 1, 2**64 - 2


def upper(text: bytes) -> bytes:
    decode, encode = ctypes.create_string_buffer(16), ctypes.create_string_buffer(16)
    out, i = bytearray(), 0
    wc = ctypes.c_wchar()
    while i < len(text):
        if text[i] < 0x80:
            code, length = text[i], 1
        else:
            length = libc.mbrtowc(ctypes.byref(wc), text[i:], len(text) - i, decode)
            if length in (ERROR, 0):
                out.append(text[i])
                i += 1
                continue
            if length == INCOMPLETE:
                out += text[i:]
                break
            code = ord(wc.value) if wc.value else 0
        up = libc.towupper(code)
        if up <= 0x7F:
            out.append(up)
        else:
            buf = ctypes.create_string_buffer(16)
            n = libc.wcrtomb(buf, chr(up), encode)
            out += b"?" if n == ERROR else buf.raw[:n]
        i += length
    return bytes(out)


def compare(a: bytes, b: bytes) -> int:
    c = libc.strcoll(upper(a).replace(b"\0", b" "), upper(b).replace(b"\0", b" "))
    return (c > 0) - (c < 0)


def headword(line: bytes) -> bytes:
    p = line.find(b" ;")
    return line if p < 0 else line[:p]


def compare_entries(a: bytes, b: bytes) -> int:
    return compare(headword(a), headword(b)) or compare(a, b)


def decode_file(data: bytes) -> bytes:
    def utf16(body, order):
        units = [int.from_bytes(body[k:k + 2], order) for k in range(0, len(body) - 1, 2)]
        out, k = [], 0
        while k < len(units):
            u = units[k]
            if 0xD800 <= u <= 0xDBFF and k + 1 < len(units) and 0xDC00 <= units[k + 1] <= 0xDFFF:
                out.append(chr(0x10000 + ((u - 0xD800) << 10) + units[k + 1] - 0xDC00))
                k += 2
                continue
            out.append("?" if 0xD800 <= u <= 0xDFFF else chr(u))
            k += 1
        return "".join(out).encode("utf-8")
    if data.startswith(b"\xff\xfe"):
        return utf16(data[2:], "little")
    if data.startswith(b"\xfe\xff"):
        return utf16(data[2:], "big")
    return data[3:] if data.startswith(b"\xef\xbb\xbf") else data


def split_lines(text: bytes):
    lines, start = [], 0
    while start < len(text):
        end = start
        while end < len(text) and text[end] not in b"\r\n":
            end += 1
        lines.append(text[start:end])
        if end < len(text) and text[end] == 13:
            end += 1
        if end < len(text) and text[end] == 10:
            end += 1
        start = end
    return lines


X_LETTERS = {"ĉ": b"cx", "Ĉ": b"Cx", "ĝ": b"gx", "Ĝ": b"Gx", "ĥ": b"hx", "Ĥ": b"Hx",
             "ĵ": b"jx", "Ĵ": b"Jx", "ŝ": b"sx", "Ŝ": b"Sx", "ŭ": b"ux", "Ŭ": b"Ux"}


def x_notation(text: bytes) -> bytes:
    for letter, replacement in X_LETTERS.items():
        text = text.replace(letter.encode(), replacement)
    return text


def find_entry(entries, text):
    """The first entry whose headword does not sort before the text."""
    for index, line in enumerate(entries):
        if compare(headword(line), text) >= 0:
            return index
    return len(entries)


def cell(line):
    p = line.find(b" ;")
    return line if p < 0 else line[:p + 1]


def translation(line):
    p = line.find(b" ;")
    return b"" if p < 0 else line[p + 2:]


def direction(entries, text):
    cursor = -1 if not entries else min(find_entry(entries, text), len(entries) - 1)
    rows = [cell(entries[k]) if 0 <= k < len(entries) else b"" for k in range(cursor - 2, cursor + 4)]
    shown = translation(entries[cursor]) if entries else b""
    as_text = lambda b: b.decode("utf-8", "replace")
    return {"cursor": cursor, "rows": [as_text(r) for r in rows], "translation": as_text(shown)}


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
                result = subprocess.run([lookup, "--resources", folder, "--json"], input=b"".join(t + b"\n" for t in texts),
                                        capture_output=True, env=dict(os.environ, LC_ALL=locale), timeout=60)
                assert result.returncode == 0, result.stderr
                answers = [json.loads(line) for line in result.stdout.decode("utf-8").splitlines()]
                assert len(answers) == len(texts), (len(answers), len(texts))
                for text, answer in zip(texts, answers):
                    x = x_notation(text)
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
