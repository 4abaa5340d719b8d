#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""brivelo's command line as a user types it: exit status, output, and what reaches a
running Brivelo. The running one is played by this test: it holds the lock and records
the message on the socket, so no window is needed."""

import fcntl
import os
import socket
import subprocess
import sys
import tempfile
import threading
import unittest

BRIVELO = sys.argv.pop(1) if len(sys.argv) > 1 else "brivelo"


class RunningInstance:
    """The lock and the socket of a running Brivelo, in a private runtime folder."""

    def __init__(self, runtime):
        self.lock = open(os.path.join(runtime, "brivelo.lock"), "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        self.path = os.path.join(runtime, "brivelo.socket")
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(self.path)
        self.server.listen(4)
        self.server.settimeout(0.2)
        self.messages = []
        self.running = True
        self.thread = threading.Thread(target=self.serve)
        self.thread.start()

    def serve(self):
        while self.running:
            try:
                peer, _ = self.server.accept()
            except socket.timeout:
                continue
            with peer:
                peer.settimeout(5)
                data = b""
                while chunk := peer.recv(65536):
                    data += chunk
                self.messages.append(data)

    def close(self):
        self.running = False
        self.thread.join()
        self.server.close()
        os.unlink(self.path)
        self.lock.close()


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.runtime = os.path.join(self.dir.name, "runtime")
        os.mkdir(self.runtime, 0o700)

    def tearDown(self):
        self.dir.cleanup()

    def run_brivelo(self, args, **env):
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_ACTIVATION_TOKEN")}
        base.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.dir.name, LC_ALL="C.UTF-8",
                    DBUS_SESSION_BUS_ADDRESS="disabled:")
        base.update(env)
        return subprocess.run([BRIVELO, *args], capture_output=True, env=base, timeout=30)

    def test_answers_without_display_or_window(self):
        # No display at all: these answer before one would be needed, and a running
        # instance hears nothing of them.
        instance = RunningInstance(self.runtime)
        try:
            cases = [
                (["--help"], 0, "usage: brivelo", ""),
                (["-h"], 0, "usage: brivelo", ""),
                (["--version"], 0, "Brivelo 1.", ""),
                (["--hide", "--version", "--search", "x"], 0, "Brivelo 1.", ""),
                (["--nonsense"], 2, "", "brivelo: unknown option --nonsense\nusage: brivelo"),
                (["-Hide"], 2, "", "brivelo: unknown option -Hide\n"),
                (["-hide=yes"], 2, "", "brivelo: unknown option -hide=yes\n"),
                (["---hide"], 2, "", "brivelo: unknown option ---hide\n"),
                (["--search"], 2, "", "brivelo: --search needs a text"),
                (["--help=x"], 2, "", "brivelo: unknown option --help=x\n"),
            ]
            for args, status, out, err in cases:
                with self.subTest(args=args):
                    result = self.run_brivelo(args)
                    self.assertEqual(result.returncode, status, result.stderr)
                    stdout, stderr = result.stdout.decode(), result.stderr.decode()
                    self.assertTrue(stdout.startswith(out) if out else stdout == "", stdout)
                    self.assertTrue(stderr.startswith(err) if err else stderr == "", stderr)
                    if status == 2:
                        self.assertIn("usage: brivelo", stderr)
        finally:
            instance.close()
        self.assertEqual(instance.messages, [])

    def test_no_display_is_one_line_and_status_1(self):
        for env in ({}, {"DISPLAY": ":99999"}, {"WAYLAND_DISPLAY": "no-such-socket"},
                    {"QT_QPA_PLATFORM": "xcb"}):
            with self.subTest(env=env):
                result = self.run_brivelo(["--search=Hund"], **env)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertRegex(lines[0], r"^Brivelo: no display")

    def test_what_reaches_the_running_instance(self):
        cases = [
            (["--search", "Hunde"], b"search\nHunde"),
            (["--search=Hunde"], b"search\nHunde"),
            (["--search", "--hide"], b"search\n--hide"),  # the text may look like an option
            (["--search", "a", "--search=b"], b"search\nb"),  # the last one counts
            (["hide"], b"show"),  # a word, not the option: ignored
            ([], b"show"),
            (["--", "--nonsense"], b"show"),  # after -- nothing is read
            (["-style", "Fusion", "--search", "kato"], b"search\nkato"),  # Qt's own option
            (["-hide"], None),
            (["--hide=yes", "--search", "x"], None),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                instance = RunningInstance(self.runtime)
                try:
                    result = self.run_brivelo(args, QT_QPA_PLATFORM="offscreen")
                finally:
                    instance.close()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(instance.messages, [] if expected is None else [expected])

    def test_the_launchers_activation_token_goes_along(self):
        cases = [
            ("tok-1", [], b"token tok-1\nshow"),
            ("tok-2", ["--search", "Hunde"], b"token tok-2\nsearch\nHunde"),
            ("a b", ["--selection"], None),  # not a token: the message goes without
            ("", [], b"show"),
        ]
        for token, args, expected in cases:
            with self.subTest(token=token, args=args):
                instance = RunningInstance(self.runtime)
                try:
                    result = self.run_brivelo(args, QT_QPA_PLATFORM="offscreen",
                                              XDG_ACTIVATION_TOKEN=token)
                finally:
                    instance.close()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(len(instance.messages), 1)
                if expected is not None:
                    self.assertEqual(instance.messages[0], expected)
                else:
                    self.assertFalse(instance.messages[0].startswith(b"token"))


if __name__ == "__main__":
    unittest.main()
