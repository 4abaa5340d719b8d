#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Damaged and hostile dictionary files, through brivelo-lookup and through the window.

Every row gives either the exact file-open error or a working program, never a crash or a
hang. Where the program works, the C-locale answers are checked against the plain model
of loading and order (tools/tests/rules_model.py); in a UTF-8 locale the answers only
have to be entries of the file.

    hostile_files.py --lookup PATH [--window PATH [--offscreen]]

The window rows drive the program under X when DISPLAY names a display (run them inside
the shared X session: hostile/in_x_session.sh hostile_files.py ...), and offscreen
otherwise.

Large files (a 100 MB line, a million empty lines) are made at test time in a temporary
folder. The unreadable-file rows run the program as the user nobody and need root.
"""

import argparse
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import dataclass, field
from typing import Callable, Optional

LOOKUP = ""
WINDOW = ""
OFFSCREEN = False
TIMEOUT = 120

# The plain model of loading, order, look-up and cells is shared with the lookup tool's
# test; the "C" locale answers are checked against its byte-wise form.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "tests"))
from rules_model import (c_entry_key, c_find_entry, c_key, cell, decode_file,  # noqa: E402
                         search_text, split_lines, translation)


def entries_of(data: bytes) -> list:
    return split_lines(decode_file(data))


def direction_block(title: bytes, lines: list, cursor: int) -> bytes:
    out = [title]
    for row in range(6):
        k = cursor - 2 + row
        shown = cell(lines[k]) if 0 <= cursor < len(lines) and 0 <= k < len(lines) else b""
        out.append((b"  > " if row == 2 else b"    ") + shown)
    out.append(b"  = " + (translation(lines[cursor]) if 0 <= cursor < len(lines) else b""))
    return b"\n".join(out) + b"\n"


class Model:
    """What the tool prints in the "C" locale for a given pair of files."""

    def __init__(self, deutsch: bytes, esperanto: bytes):
        self.sides = []
        for data in (esperanto, deutsch):
            lines = entries_of(data)
            # Equal keys may stand in any order; the rows compare keys, not bytes, below.
            lines.sort(key=c_entry_key)
            self.sides.append(lines)

    def answer_keys(self, typed: bytes) -> list:
        """The shown rows and translation of both directions, each made into its key."""
        text = search_text(typed)
        result = []
        for lines in self.sides:
            cursor = min(c_find_entry(lines, text), len(lines) - 1)
            rows = [c_key(cell(lines[cursor - 2 + r]))
                    if lines and 0 <= cursor - 2 + r < len(lines) else b"" for r in range(6)]
            shown = c_key(translation(lines[cursor])) if lines else b""
            result.append((rows, shown))
        return result


# --- The rows of the table -------------------------------------------------------------

GOOD_DEUTSCH = "Hund ;hundo\nKatze ;kato\nHaus ;domo\nÄpfel ;pomoj\n".encode()
GOOD_ESPERANTO = "hundo ;Hund\nkato ;Katze\nsxati ;mögen\ndomo ;Haus\n".encode()

INVALID_UTF8 = b"\n".join([
    b"lone continuation \x80\xbf ;a",
    b"overlong slash \xc0\xaf ;b",
    b"overlong nul \xc0\x80 ;c",
    b"overlong three \xe0\x80\xaf ;d",
    b"surrogate \xed\xa0\x80\xed\xbf\xbf ;e",
    b"above U+10FFFF \xf4\x90\x80\x80 ;f",
    b"five and six bytes \xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80 ;g",
    b"fe ff bytes \xfe\xff ;h",
    b"lead then ascii \xc3( \xe2\x28\xa1 ;i",
    b"cut short \xe2\x82 ;j",
    b"\xc3\xa4 valid \xc3\x84 then cut at the end \xf0\x9f\x98",
    b"\xf0\x9f",
]) + b"\n\xe2"

UTF16_DAMAGED = (b"\xff\xfe"
                 + "a".encode("utf-16-le") + b"\x00\xd8"            # lone high surrogate
                 + "b ;x\n".encode("utf-16-le")
                 + b"\x00\xdc" + " ;low first\r\n".encode("utf-16-le")  # lone low
                 + b"\x3d\xd8\x00\xde" + " ;pair\n".encode("utf-16-le")  # a real pair
                 + b"\x00\xdc\x00\xd8" + " ;swapped".encode("utf-16-le")
                 + b"\x41")                                           # odd last byte


def write(path: str, data) -> None:
    with open(path, "wb") as f:
        if callable(data):
            data(f)
        else:
            f.write(data)


def hundred_megabyte_line(f) -> None:
    chunk = b"x" * (1 << 20)
    for _ in range(100):
        f.write(chunk)
    f.write(b" ;end\n")


def million_empty_lines(f) -> None:
    f.write(b"\n" * 1_000_000)


@dataclass
class Case:
    name: str
    # Each file: bytes, a writer, or one of the special makers below; None leaves it out.
    deutsch: object = GOOD_DEUTSCH
    esperanto: object = GOOD_ESPERANTO
    # For a working program: texts to look up (stdin lines); for an error: the failing
    # file and the system's text.
    queries: list = field(default_factory=list)
    error: Optional[tuple] = None
    # Rows that need root: run as nobody.
    as_nobody: bool = False
    # Only the C locale: the UTF-8 run adds nothing but time for the giant rows.
    c_only: bool = False
    # A window that repaints a giant cell answers, but seconds late: one key is enough.
    slow_window: bool = False


class Directory:
    """A folder in place of the file."""


class Unreadable:
    """A good file with no read permission."""


class Fifo:
    """A named pipe with no writer: it must read as empty, not hold the program."""


class SilentFifo:
    """A named pipe whose writer (the test) never writes: reading it would wait for
    ever, so it shows whether the program ever reads the file."""


class Loop:
    """A symbolic link to itself."""


class HiddenFolder:
    """A good file in a folder nobody may enter."""


CASES = [
    Case("good files", queries=[b"", b"kato", b"KATO", b"\xc5\x9dati", b"zzz", b"\xc3\x84pfel"]),
    Case("empty deutsch", deutsch=b"", queries=[b"", b"hund"]),
    Case("empty esperanto", esperanto=b"", queries=[b"", b"hund"]),
    Case("only line ends", deutsch=b"\r\n\n\r\r\n", queries=[b"", b"a"]),
    Case("one line of 100 MB", deutsch=hundred_megabyte_line, queries=[b"x"], c_only=True,
         slow_window=True),
    Case("a million empty lines", esperanto=million_empty_lines, queries=[b"", b"a"]),
    Case("nul bytes", deutsch=b"a\0b ;nul\n\0\0\0\n\0 ;\0\nab ;plain\n",
         queries=[b"a b", b"ab", b" ", b""]),
    Case("invalid utf-8 of every kind", esperanto=INVALID_UTF8,
         queries=[l for l in entries_of(INVALID_UTF8)] + [b"\xff", b"\xc3"]),
    Case("utf-16 with lone surrogates and an odd length", deutsch=UTF16_DAMAGED,
         queries=[b"a?b", b"?", b"\xf0\x9f\x98\x80"]),
    Case("utf-16 mark only", esperanto=b"\xfe\xff", queries=[b""]),
    Case("utf-16 mark and one odd byte", esperanto=b"\xff\xfe\x41", queries=[b""]),
    Case("utf-8 mark only", deutsch=b"\xef\xbb\xbf", queries=[b""]),
    Case("deutsch is a directory", deutsch=Directory, error=("deutsch.txt", "Is a directory")),
    Case("esperanto is a directory", esperanto=Directory,
         error=("esperanto.txt", "Is a directory")),
    Case("deutsch not readable", deutsch=Unreadable, as_nobody=True,
         error=("deutsch.txt", "Permission denied")),
    Case("esperanto in a folder nobody may enter", esperanto=HiddenFolder, as_nobody=True,
         error=("esperanto.txt", "Permission denied")),
    Case("deutsch is a link to itself", deutsch=Loop,
         error=("deutsch.txt", "Too many levels of symbolic links")),
    Case("deutsch under an exclusive lock", deutsch="lock",
         error=("deutsch.txt", "Resource temporarily unavailable")),
    Case("esperanto under an exclusive lock", esperanto="lock",
         error=("esperanto.txt", "Resource temporarily unavailable")),
    Case("esperanto missing", esperanto=None, error=("esperanto.txt", "No such file or directory")),
    Case("deutsch is a pipe without a writer", deutsch=Fifo, queries=[b"", b"kato"]),
    # Were esperanto.txt read after the failure, the pipe would hold the program for ever.
    Case("deutsch missing, esperanto never read", deutsch=None, esperanto=SilentFifo,
         error=("deutsch.txt", "No such file or directory")),
]


class Fixture:
    """The two files of one row in a fresh folder laid out like an installation:
    root/bin for a program copy, root/Resources for the files."""

    def __init__(self, case: Case):
        self.case = case
        self.tmp = tempfile.mkdtemp(prefix="brivelo-hostile-")
        os.chmod(self.tmp, 0o755)
        self.resources = os.path.join(self.tmp, "Resources")
        os.mkdir(self.resources)
        self.locks = []
        self.data = {}
        for name, content in (("deutsch.txt", case.deutsch), ("esperanto.txt", case.esperanto)):
            self.make(name, content)

    def path(self, name: str) -> str:
        return os.path.join(self.resources, name)

    def make(self, name: str, content) -> None:
        path = self.path(name)
        if content is None:
            return
        if content is Directory:
            os.mkdir(path)
        elif content is Unreadable:
            write(path, GOOD_DEUTSCH)
            os.chmod(path, 0)
        elif content is Fifo:
            os.mkfifo(path)
            self.data[name] = b""
        elif content is SilentFifo:
            os.mkfifo(path)
            # Read and write: the open needs no reader, and the pipe has a writer.
            self.locks.append(os.fdopen(os.open(path, os.O_RDWR), "rb"))
        elif content is Loop:
            os.symlink(name, path)
        elif content is HiddenFolder:
            # The folder itself is entered through a link, so the path keeps its name.
            hidden = os.path.join(self.tmp, "hidden")
            os.mkdir(hidden, 0o700)
            write(os.path.join(hidden, name), GOOD_ESPERANTO)
            os.symlink(os.path.join(hidden, name), path)
        elif content == "lock":
            write(path, GOOD_ESPERANTO)
            # The test process is the other process: it holds the lock while the program runs.
            f = open(path, "rb")
            fcntl.flock(f, fcntl.LOCK_EX)
            self.locks.append(f)
        else:
            write(path, content)
            if not callable(content):
                self.data[name] = content

    def install(self, program: str) -> str:
        """A copy of the program in root/bin, since it finds root/Resources from its own
        path; a copy, because the system reports a link's target as the running file."""
        bin_dir = os.path.join(self.tmp, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        target = os.path.join(bin_dir, os.path.basename(program))
        shutil.copy2(program, target)
        os.chmod(target, 0o755)
        return target

    def close(self) -> None:
        for f in self.locks:
            f.close()
        for root, dirs, _ in os.walk(self.tmp):
            for d in dirs:
                p = os.path.join(root, d)
                if not os.path.islink(p):
                    os.chmod(p, 0o755)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def file_bytes(self, name: str) -> bytes:
        if name in self.data:
            return self.data[name]
        with open(self.path(name), "rb") as f:
            return f.read()


def nobody_prefix() -> list:
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]


def environment(locale: str) -> dict:
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
    env["LC_ALL"] = locale
    env["LANG"] = locale
    # A sanitizer build reports leaks at exit; unrelated to the row, but not to be lost.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    return env


def locale_available(name: str) -> bool:
    out = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return name.lower().replace("utf-8", "utf8") in [l.lower() for l in out]


def split_answers(out: bytes, count: int) -> list:
    """The plain answers: per look-up two directions of a title, six rows and a translation."""
    lines = out.split(b"\n")
    return [lines[i * 16:(i + 1) * 16] for i in range(count)]


class LookupTool(unittest.TestCase):
    """Each row through brivelo-lookup, in the "C" locale and in de_DE.UTF-8."""

    def run_row(self, case: Case, locale: str) -> None:
        if case.as_nobody and os.geteuid() != 0:
            self.skipTest("running as nobody needs root")
        fixture = Fixture(case)
        try:
            program = fixture.install(LOOKUP) if case.as_nobody else LOOKUP
            command = [program, "--resources", fixture.resources]
            if case.as_nobody:
                command = nobody_prefix() + command
            stdin = b"".join(q + b"\n" for q in case.queries)
            try:
                result = subprocess.run(command, input=stdin, capture_output=True,
                                        env=environment(locale), timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.fail(f"{case.name}: no answer within {TIMEOUT} s")
            self.assertGreaterEqual(result.returncode, 0,
                                    f"killed by a signal: {result.stderr[-2000:]!r}")
            if case.error:
                file_name, reason = case.error
                self.assertEqual(result.returncode, 1, result.stderr[-2000:])
                self.assertEqual(result.stdout, b"")
                expected = f'Unable to open file "{fixture.path(file_name)}": {reason}\n'
                self.assertEqual(result.stderr.decode("utf-8", "replace"), expected)
                return
            self.assertEqual(result.returncode, 0, result.stderr[-2000:])
            self.assertEqual(result.stderr, b"")
            self.check_answers(case, fixture, result.stdout, locale)
        finally:
            fixture.close()

    def check_answers(self, case: Case, fixture: Fixture, out: bytes, locale: str) -> None:
        deutsch = fixture.file_bytes("deutsch.txt")
        esperanto = fixture.file_bytes("esperanto.txt")
        model = Model(deutsch, esperanto)
        blocks = split_answers(out, len(case.queries))
        self.assertEqual(out.count(b"\n"), 16 * len(case.queries))
        for text, block in zip(case.queries, blocks):
            for side, (start, title) in enumerate(
                    ((0, b"Esperanto/Esperanta => Deutsch/Germana (F1)"),
                     (8, b"Deutsch/Germana => Esperanto/Esperanta (F2)"))):
                lines = model.sides[side]
                shown = block[start:start + 8]
                self.assertEqual(shown[0], title)
                rows = [r[4:] for r in shown[1:7]]
                if locale == "C":
                    expected_rows, expected_translation = model.answer_keys(text)[side]
                    self.assertEqual([c_key(r) for r in rows], expected_rows,
                                     f"{case.name}: look-up of {text!r}")
                    self.assertEqual(c_key(shown[7][4:]), expected_translation)
                else:
                    # Another order, but the rows are still cells of the file's lines.
                    cells = {cell(l) for l in lines}
                    for r in rows:
                        self.assertTrue(r == b"" or r in cells, f"{case.name}: row {r[:80]!r}")
                    if lines:
                        self.assertIn(rows[2], cells)
                self.assertTrue(shown[7].startswith(b"  = "))


def poll(seconds: float, probe: Callable):
    """Calls probe until it gives something true, for up to the given seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


class XSession:
    """The X display of the shared session (tests/session/x_session.sh, through
    hostile/in_x_session.sh); the keys go in with xdotool, the clipboard comes out with
    xclip."""

    TOOLS = ("xdotool", "xclip")

    def __init__(self):
        self.display = os.environ["DISPLAY"]

    def run(self, *command, input=None):
        env = dict(os.environ, DISPLAY=self.display)
        return subprocess.run(command, env=env, input=input, capture_output=True, timeout=30)

    def windows(self, name: str) -> list:
        out = self.run("xdotool", "search", "--onlyvisible", "--name", name).stdout
        return out.split()

    def main_windows(self) -> list:
        """The program's windows titled as the build titled the main window."""
        title = os.environ["BRIVELO_WINDOW_TITLE"].encode()
        out = self.run("xdotool", "search", "--onlyvisible", "--class", "brivelo").stdout
        return [w for w in out.split()
                if self.run("xdotool", "getwindowname", w).stdout.rstrip(b"\n") == title]

    def clipboard(self) -> bytes:
        return self.run("xclip", "-selection", "clipboard", "-o").stdout


def usable_x_tools() -> bool:
    return bool(os.environ.get("DISPLAY")) and all(shutil.which(tool) for tool in XSession.TOOLS)


def clipboard_line(lines: list, typed: bytes) -> Optional[set]:
    """The F1/F2 line after typing a text, in the "C" locale: any of the lines equal to
    the one the look-up lands on; None where the clipboard cannot carry it as it is."""
    if not lines:
        return set()
    lines = sorted(lines, key=c_entry_key)
    cursor = min(c_find_entry(lines, search_text(typed)), len(lines) - 1)
    choices = set()
    for line in lines:
        if c_entry_key(line) != c_entry_key(lines[cursor]):
            continue
        text = cell(line) + b"= " + translation(line)
        if len(text) > 1 << 16 or b"\0" in text:
            return None
        try:
            choices.add(text.decode("utf-8").encode("utf-8"))
        except UnicodeDecodeError:
            return None
    return choices


class WindowProgram(unittest.TestCase):
    """Each row through the window program. Under Xvfb: an error row shows its error
    report, OK goes on; then the window must answer keys: a typed word, Control+C, F1
    and F2 with the clipboard checked. Without the X tools (or in the sanitizer build,
    where the X libraries' own leaks would end the program) the program runs offscreen
    and must simply stay alive."""

    session: Optional[XSession] = None

    @classmethod
    def setUpClass(cls):
        if WINDOW and not OFFSCREEN and usable_x_tools():
            cls.session = XSession()

    def run_row(self, case: Case, locale: str) -> None:
        if not WINDOW:
            self.skipTest("the window program was not built (BRIVELO_BUILD_APP=OFF)")
        if case.as_nobody and os.geteuid() != 0:
            self.skipTest("running as nobody needs root")
        fixture = Fixture(case)
        process = None
        try:
            program = fixture.install(WINDOW)
            command = [program]
            if case.as_nobody:
                command = nobody_prefix() + command
            runtime = os.path.join(fixture.tmp, "runtime")
            os.mkdir(runtime, 0o700)
            if case.as_nobody:
                shutil.chown(runtime, "nobody", "nogroup")
            env = environment(locale)
            # Each run its own instance: the single-instance socket lives here.
            env["XDG_RUNTIME_DIR"] = runtime
            env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
            if self.session:
                env["DISPLAY"] = self.session.display
                env["QT_QPA_PLATFORM"] = "xcb"
            else:
                env["QT_QPA_PLATFORM"] = "offscreen"
            with open(os.path.join(fixture.tmp, "window.log"), "wb") as log:
                process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
            if self.session:
                self.drive(case, fixture, process)
            else:
                # A good start reaches its first search 300 ms after start-up.
                time.sleep(WINDOW_SETTLE)
            self.assertIsNone(process.poll(), f"{case.name}: the program ended: "
                                              f"{self.log(fixture)}")
            process.terminate()
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.fail(f"{case.name}: the program did not end on SIGTERM")
            err = self.log(fixture)
            self.assertNotIn("ERROR: AddressSanitizer", err)
            self.assertNotIn("runtime error:", err)
        finally:
            if process and process.poll() is None:
                process.kill()
                process.wait()
            fixture.close()

    @staticmethod
    def log(fixture: Fixture) -> str:
        with open(os.path.join(fixture.tmp, "window.log"), "rb") as f:
            return f.read()[-3000:].decode("utf-8", "replace")

    def drive(self, case: Case, fixture: Fixture, process) -> None:
        x = self.session

        def alive():
            self.assertIsNone(process.poll(),
                              f"{case.name}: the program ended: {self.log(fixture)}")

        def main_window():
            alive()
            found = x.main_windows()
            return found[0].decode() if found else None

        if case.error:
            report = poll(60, lambda: alive() or x.windows("^Brivelo$"))
            self.assertTrue(report, f"{case.name}: no error report: {self.log(fixture)}")
            x.run("xdotool", "windowfocus", "--sync", report[-1].decode())
            x.run("xdotool", "key", "--clearmodifiers", "Return")
        window = poll(60, main_window)
        self.assertTrue(window, f"{case.name}: no main window: {self.log(fixture)}")
        x.run("xdotool", "windowfocus", "--sync", window)

        def expect(expected, *keys, seconds=15):
            def probe():
                alive()
                x.run("xdotool", "key", "--clearmodifiers", *keys)
                time.sleep(0.15 if seconds <= 15 else 2)
                return x.clipboard() in expected
            self.assertTrue(poll(seconds, probe),
                            f"{case.name}: after {keys}: clipboard {x.clipboard()[:200]!r}, "
                            f"expected one of {sorted(expected)[:3]!r}")

        if case.slow_window:
            x.run("xdotool", "type", "k")
            expect({b"k"}, "ctrl+c", seconds=120)
            return
        x.run("xdotool", "type", "--delay", "20", "kato")
        expect({b"kato"}, "ctrl+c")
        loaded = self.loaded_lists(case, fixture)
        for key, lines in (("F1", loaded["esperanto.txt"]), ("F2", loaded["deutsch.txt"])):
            if lines is None:
                continue
            expected = clipboard_line(lines, b"kato")
            if expected == set():
                # An empty list has no entry: the key leaves the clipboard as it is.
                expect({b"kato"}, "ctrl+c")
                x.run("xdotool", "key", "--clearmodifiers", key)
                time.sleep(0.3)
                alive()
                self.assertEqual(x.clipboard(), b"kato", f"{case.name}: {key} on an empty list")
                continue
            if expected is None:
                x.run("xdotool", "key", "--clearmodifiers", key)
                continue
            expect(expected, key)
        # Still answering after everything above.
        x.run("xdotool", "key", "--clearmodifiers", "Escape")
        expect({b""}, "ctrl+c")

    @staticmethod
    def loaded_lists(case: Case, fixture: Fixture) -> dict:
        """The lines each list holds once the program runs; None where the list is
        empty because its file failed or was never read."""
        failed = case.error[0] if case.error else None
        lists = {}
        for name in ("deutsch.txt", "esperanto.txt"):
            if failed == "deutsch.txt" or failed == name:
                lists[name] = []
            else:
                lists[name] = entries_of(fixture.file_bytes(name))
        return lists


WINDOW_SETTLE = 2


def add_rows() -> None:
    for number, case in enumerate(CASES):
        slug = "".join(c if c.isalnum() else "_" for c in case.name.lower()).strip("_")
        # The error text is the system's and follows the language; one run says enough.
        locales = ["C"] if case.c_only or case.error else ["C", "de_DE.UTF-8"]
        for locale in locales:
            tag = "c" if locale == "C" else "utf8"

            def lookup(self, case=case, locale=locale):
                if locale != "C" and not locale_available(locale):
                    self.skipTest(f"locale {locale} is not installed (run scripts/install-deps.sh)")
                self.run_row(case, locale)

            setattr(LookupTool, f"test_{number:02d}_{slug}_{tag}", lookup)

        def window(self, case=case):
            self.run_row(case, "C")

        setattr(WindowProgram, f"test_{number:02d}_{slug}", window)


add_rows()


def main() -> None:
    global LOOKUP, WINDOW, OFFSCREEN
    parser = argparse.ArgumentParser()
    parser.add_argument("--lookup", required=True)
    parser.add_argument("--window", default="")
    parser.add_argument("--offscreen", action="store_true",
                        help="run the window rows offscreen only, without Xvfb")
    args, rest = parser.parse_known_args()
    LOOKUP, WINDOW, OFFSCREEN = args.lookup, args.window, args.offscreen
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
