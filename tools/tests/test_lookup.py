#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""brivelo-lookup as a user runs it: exit codes, plain and JSON output, standard input."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

LOOKUP = sys.argv.pop(1) if len(sys.argv) > 1 else "brivelo-lookup"


def run(args, stdin=b"", env_locale="C"):
    env = dict(os.environ, LC_ALL=env_locale)
    return subprocess.run([LOOKUP, *args], input=stdin, capture_output=True, env=env, timeout=60)


class LookupTool(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.write("deutsch.txt", "Hund ;hundo\nKatze ;kato\nHaus ;domo\n".encode())
        self.write("esperanto.txt", "hundo ;Hund\nkato ;Katze\nsxati ;mögen\n".encode() + b"bad\xff ;x\n")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, data):
        with open(os.path.join(self.dir.name, name), "wb") as f:
            f.write(data)

    def json_lines(self, args, stdin=b""):
        result = run(["--resources", self.dir.name, "--json", *args], stdin)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.decode("utf-8").splitlines()]

    def test_json_shape_and_x_notation(self):
        (line,) = self.json_lines(["ŝati"])
        self.assertEqual(line["text"], "ŝati")
        self.assertEqual(list(line), ["text", "esperanto", "deutsch"])
        self.assertEqual(line["esperanto"]["cursor"], 3)
        self.assertEqual(line["esperanto"]["rows"], ["hundo ", "kato ", "sxati ", "", "", ""])
        self.assertEqual(line["esperanto"]["translation"], "mögen")
        self.assertEqual(line["deutsch"]["cursor"], 2)

    def test_base_looks_up_the_base_form_and_says_so(self):
        lines = self.json_lines(["--base"], "hundojn\nkato\nKATOJ\nxyz\n".encode())
        # The top-level text is what the field shows; each list says what it was searched with.
        self.assertEqual([(l["text"], l["searched"], l["esperanto"]["searched"]) for l in lines],
                         [("hundojn", "hundojn", "hundo"), ("kato", "kato", "kato"),
                          ("KATOJ", "KATOJ", "kato"), ("xyz", "xyz", "xyz")])
        self.assertEqual(list(lines[0]), ["text", "searched", "note", "esperanto", "deutsch"])
        self.assertEqual(list(lines[0]["esperanto"]), ["searched", "cursor", "rows", "translation"])
        self.assertEqual([l["note"] for l in lines],
                         ["hundojn → hundo (Plural, Akkusativ / pluralo, akuzativo)", "",
                          "KATOJ → KATO (Plural / pluralo)",
                          "xyz: kein Eintrag, nächster / neniu kapvorto, plej proksima"])
        self.assertEqual(lines[0]["esperanto"]["rows"][2], "hundo ")
        # Without --base the text is searched as it stands and no field says so.
        (plain,) = self.json_lines(["hundojn"])
        self.assertNotIn("searched", plain)
        self.assertEqual(plain["esperanto"]["rows"][2], "kato ")

    def test_base_corrects_notation_spelling_and_slips_and_says_which(self):
        self.write("deutsch.txt", "Hund ;hundo\nKatze ;kato\nMünchen ;Munkeno\nWörterbuch ;vortaro\n".encode())
        self.write("esperanto.txt", "cxambro ;Zimmer\nhundo ;Hund\nkato ;Katze\nsxati ;mögen\n".encode())
        texts = ["chambro", "c^ambro", "Muenchen", "Wörterbch", "Katz", "kato", "hundojn", "xyz"]
        lines = self.json_lines(["--base"], "".join(t + "\n" for t in texts).encode())
        self.assertEqual([l.get("corrected") for l in lines],
                         ["notation", "notation", "umlaut", "distance", "distance", None, None, None])
        self.assertEqual(list(lines[0]), ["text", "searched", "note", "corrected", "esperanto", "deutsch"])
        self.assertEqual([(l["esperanto"]["searched"], l["deutsch"]["searched"]) for l in lines[:5]],
                         [("cxambro", "chambro"), ("cxambro", "c^ambro"), ("Muenchen", "München"),
                          ("Wörterbch", "Wörterbuch"), ("Katz", "Katze")])
        self.assertEqual([l["note"] for l in lines[:5]],
                         ["chambro → ĉambro", "c^ambro → ĉambro", "Muenchen → München",
                          "Wörterbch → Wörterbuch?", "Katz → Katze?"])
        self.assertEqual(lines[0]["esperanto"]["rows"][2], "cxambro ")
        self.assertEqual(lines[2]["deutsch"]["rows"][2], "München ")
        # Without --base nothing is corrected.
        (plain,) = self.json_lines(["chambro"])
        self.assertNotIn("corrected", plain)

    def test_analyse_explains_each_text_by_its_parts(self):
        self.write("esperanto.txt", "hundo ;Hund\nkuragxa ;mutig\nkato ;Katze\nek~ ;Beginn, plötzlich\n"
                   "~ul~ ;Person\n~o ;Substantiv\n~j ;Plural\n~n ;Akkusativ\n".encode())
        lines = self.json_lines(["--base", "--analyse"], "kuraĝulojn\nKuragxulo\nhundo\nxyz\n".encode())
        self.assertEqual(list(lines[0]), ["text", "searched", "note", "esperanto", "deutsch", "analysis"])
        first = lines[0]["analysis"]
        self.assertEqual(first["language"], "eo")
        self.assertEqual(first["parts"][:2], [
            {"form": "kuraĝ", "headword": "kuragxa", "translation": "mutig"},
            {"form": "ul", "headword": "~ul~", "translation": "Person"}])
        # The forms give the text as typed: letters or x-notation, case kept.
        self.assertEqual(["".join(p["form"] for p in l["analysis"]["parts"]) for l in lines[:3]],
                         ["kuraĝulojn", "Kuragxulo", "hundo"])
        self.assertEqual(lines[0]["note"], "kuraĝ·ul·o·j·n = kuraĝa mutig + ~ul~ Person + "
                                           "~o Substantiv + ~j Plural + ~n Akkusativ")
        self.assertEqual(lines[0]["esperanto"]["rows"][2], "kuragxa ")
        # A listed word is analysed too, though Enter does not show it; nothing is null.
        self.assertEqual(lines[2]["note"], "")
        self.assertEqual([p["form"] for p in lines[2]["analysis"]["parts"]], ["hund", "o"])
        self.assertIsNone(lines[3]["analysis"])
        # Without --base the field is there all the same; without --analyse it is not.
        (alone,) = self.json_lines(["--analyse", "kuraĝulojn"])
        self.assertEqual(list(alone), ["text", "esperanto", "deutsch", "analysis"])
        self.assertEqual(len(alone["analysis"]["parts"]), 5)
        (based,) = self.json_lines(["--base", "kuraĝulojn"])
        self.assertNotIn("analysis", based)
        self.assertEqual(based["note"], lines[0]["note"])

    def test_rows_and_invalid_utf8_replaced(self):
        (line,) = self.json_lines(["bad"])
        self.assertEqual(line["esperanto"]["cursor"], 0)
        self.assertEqual(line["esperanto"]["rows"], ["", "", "bad\ufffd ", "hundo ", "kato ", "sxati "])

    def test_standard_input_gives_one_line_per_text(self):
        lines = self.json_lines([], "kato\n\n  Hund \r\nzzz".encode())
        self.assertEqual([l["text"] for l in lines], ["kato", "", "  Hund \r", "zzz"])
        self.assertEqual(lines[0]["esperanto"]["rows"][2], "kato ")
        self.assertEqual(lines[1]["esperanto"]["cursor"], 0)
        self.assertEqual(lines[3]["esperanto"]["cursor"], 3)

    def test_empty_file_gives_cursor_minus_one(self):
        self.write("deutsch.txt", b"")
        (line,) = self.json_lines(["a"])
        self.assertEqual(line["deutsch"], {"cursor": -1, "rows": [""] * 6, "translation": ""})

    def test_plain_output_marks_the_current_row(self):
        result = run(["--resources", self.dir.name, "kato"])
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"  > kato \n", result.stdout)
        self.assertIn(b"  = Katze\n", result.stdout)

    def test_missing_file_reports_the_load_error(self):
        os.remove(os.path.join(self.dir.name, "esperanto.txt"))
        result = run(["--resources", self.dir.name, "x"])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        path = os.path.join(self.dir.name, "esperanto.txt")
        self.assertEqual(result.stderr.decode(),
                         f'Unable to open file "{path}": No such file or directory\n')

    def test_bad_usage_exits_two(self):
        for args in (["--nonsense"], ["a", "b"], ["--resources"], ["--analyze"]):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"usage: brivelo-lookup", result.stderr)
                self.assertEqual(result.stdout, b"")

    def test_letters_change_only_the_esperanto_side(self):
        self.write("deutsch.txt", "Zimmer ;cxambro\nLuxus ;lukso\n".encode())
        self.write("esperanto.txt", "cxambro ;Zimmer, Raum\nlukso ;Luxus\n".encode())
        plain, letters = (self.json_lines(args, "cxambro\nZimmer\nLuxus\n".encode())
                          for args in ([], ["--letters"]))
        self.assertEqual(letters[0]["esperanto"]["rows"][2], "ĉambro ")
        self.assertEqual(letters[1]["deutsch"]["translation"], "ĉambro")
        self.assertEqual(letters[2]["deutsch"]["rows"][2], "Luxus ")  # a German x stays
        for p, l in zip(plain, letters):
            # The same entries found: the search reads x-notation either way.
            self.assertEqual((p["text"], p["esperanto"]["cursor"], p["deutsch"]["cursor"]),
                             (l["text"], l["esperanto"]["cursor"], l["deutsch"]["cursor"]))
            self.assertEqual(p["esperanto"]["translation"], l["esperanto"]["translation"])
            self.assertEqual(p["deutsch"]["rows"], l["deutsch"]["rows"])
        result = run(["--resources", self.dir.name, "--letters", "cxambro"], env_locale="C.UTF-8")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.decode().splitlines()
        self.assertEqual((lines[3], lines[7]), ("  > ĉambro ", "  = Zimmer, Raum"))

    def test_help_and_version_answer_without_dictionary(self):
        # No dictionary is read: a missing resources folder does not matter.
        missing = os.path.join(self.dir.name, "missing")
        for args, expected in ((["--help"], b"usage: brivelo-lookup"), (["-h"], b"usage: brivelo-lookup"),
                               (["--version"], b"brivelo-lookup "),
                               (["--resources", missing, "--version"], b"brivelo-lookup ")):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.startswith(expected), result.stdout)
        self.assertRegex(run(["--version"]).stdout.decode(), r"^brivelo-lookup \d+\.\d+\n$")


if __name__ == "__main__":
    unittest.main()
