# SPDX-License-Identifier: GPL-3.0-or-later
"""The dictionary's rules written out plainly, for the test harnesses to hold the programs
against: reading a file (byte-order marks, UTF-16, line ends), the dictionary order
(upper-casing, NUL as a space, strcoll; headwords first, whole lines to break a tie), the
look-up, x-notation and the searched text, and what one direction of the result window shows.

The locale's character and collation services come from the C library through ctypes,
so the model follows whatever locale libc.setlocale was last given. In the "C" locale the
same rules are byte operations: c_key and c_entry_key give them without calling libc.
"""

import bisect
import ctypes

LC_ALL = 6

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
    """Lines end at LF, CR or CR LF; a last line without an end still counts."""
    lines, start, cr, lf = [], 0, -1, -1
    while start < len(text):
        # The next CR and LF are looked for again only once passed.
        if cr < start:
            cr = text.find(b"\r", start) % (len(text) + 1)  # none: the end of the text
        if lf < start:
            lf = text.find(b"\n", start) % (len(text) + 1)
        end = min(cr, lf)
        lines.append(text[start:end])
        start = end + (2 if text[end:end + 2] == b"\r\n" else 1)
    return lines


X_LETTERS = {"ĉ": b"cx", "Ĉ": b"Cx", "ĝ": b"gx", "Ĝ": b"Gx", "ĥ": b"hx", "Ĥ": b"Hx",
             "ĵ": b"jx", "Ĵ": b"Jx", "ŝ": b"sx", "Ŝ": b"Sx", "ŭ": b"ux", "Ŭ": b"Ux"}


def x_notation(text: bytes) -> bytes:
    for letter, replacement in X_LETTERS.items():
        text = text.replace(letter.encode(), replacement)
    return text


def search_text(typed: bytes) -> bytes:
    """What a typed text is searched with: without the spaces, tabs and line breaks around
    it, in x-notation."""
    return x_notation(typed.strip(b" \t\r\n"))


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


def c_key(text: bytes) -> bytes:
    """compare()'s form in "C": only a to z are upper-cased, NUL reads as a space, and
    strcoll is the byte order."""
    return text.upper().replace(b"\0", b" ")


def c_entry_key(line: bytes) -> tuple:
    return c_key(headword(line)), c_key(line)


def c_find_entry(entries, text):
    """find_entry in "C", halving over the sorted entries' headword keys."""
    keys = [c_key(headword(line)) for line in entries]
    return bisect.bisect_left(keys, c_key(text))
