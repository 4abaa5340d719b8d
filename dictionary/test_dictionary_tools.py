#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the dictionary generator and checker on small fixtures."""

import locale
import os
import tempfile
import unittest

import build_dictionary as build
import check_dictionary as check


def faults_of(function, *args):
    faults = check.Faults()
    function(*args, faults)
    return faults.by_rule


class XNotationTest(unittest.TestCase):
    CASES = [
        ("lower letters", "cxevalo gxardeno hxoro jxurnalo sxati auxto", "ĉevalo ĝardeno ĥoro ĵurnalo ŝati aŭto"),
        ("capital then small x", "Cxinio Sxi", "Ĉinio Ŝi"),
        ("all capitals", "CXU", "ĈU"),
        ("no x-notation", "domo", "domo"),
        ("x without a letter before it", "xo", "xo"),
    ]

    def test_from_x_notation(self):
        for name, text, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(check.from_x_notation(text), expected)


class SourcesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_same_headword_in_two_files_is_merged_without_repeated_meanings(self):
        first = self.write("a.txt", "# comment\nhundo ;Hund\nkato ;Katze\n")
        second = self.write("b.txt", "\nhundo ;Hund, Köter\n")
        self.assertEqual(build.read_sources([first, second]),
                         {"hundo": [(None, ["Hund", "Köter"])], "kato": [(None, ["Katze"])]})

    def test_a_reflexive_german_headword_may_end_in_its_comma(self):
        path = self.write("a.txt", "freuen, sich ;gxoji\n")
        self.assertEqual(build.read_sources([path]), {"freuen, sich": [(None, ["gxoji"])]})

    def test_senses_with_labels_merge_by_label(self):
        first = self.write("a.txt", "tero ;Erde (Planet); Erde, Boden (Stoff)\n")
        second = self.write("b.txt", "tero ;Land (Festland); Erdreich (Stoff)\ntero ;Welt\n")
        self.assertEqual(build.read_sources([first, second]),
                         {"tero": [("Planet", ["Erde"]), ("Stoff", ["Erde", "Boden", "Erdreich"]),
                                   ("Festland", ["Land"]), (None, ["Welt"])]})

    def test_malformed_lines_are_rejected_with_their_place(self):
        cases = [
            ("no separator", "hundo Hund\n", "a.txt:1: expected \"headword ;translation\""),
            ("empty translation", "hundo ;\n", "a.txt:1: expected \"headword ;translation\""),
            ("empty meaning", "hundo ;Hund,,Köter\n", "a.txt:1: empty meaning"),
            ("space before the headword", " hundo ;Hund\n", "a.txt:1: spaces around the headword"),
            ("empty sense", "tero ;Erde;; Land\n", "a.txt:1: empty meaning"),
            ("empty label", "tero ;Erde ()\n", "a.txt:1: empty label"),
            ("parenthesis inside a sense", "tero ;Erde (Planet), Welt\n", "a.txt:1: parentheses only around a label"),
            ("closing parenthesis alone", "tero ;Erde)\n", "a.txt:1: \")\" without \"(\""),
            ("comma in the headword", "bone, dankon ;gut, danke\n", "a.txt:1: \",\", \";\" or a parenthesis"),
            ("parenthesis in the headword", "Zoll (Maß) ;colo\n", "a.txt:1: \",\", \";\" or a parenthesis"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                path = self.write("a.txt", text)
                with self.assertRaises(build.SourceError) as raised:
                    build.read_sources([path])
                self.assertIn(message, str(raised.exception))

    def test_inversion_leaves_out_affixes_and_one_directional_entries(self):
        esperanto = {"bona": [(None, ["gut"])], "bone": [("Adverb", ["gut"])],
                     "mal~": [(None, ["Gegenteil"])], "ial": [(None, ["aus irgendeinem Grund"])]}
        self.assertEqual(build.invert(esperanto, {"ial": "paraphrase"}), {"gut": ["bona", "bone"]})

    def test_inversion_puts_main_equivalents_first(self):
        esperanto = {"festado": [(None, ["Feiern", "Feier"])], "rapide": [(None, ["schnell"])],
                     "festo": [(None, ["Feier", "Fest"])], "rapida": [(None, ["schnell", "rasch"])],
                     "vigla": [(None, ["munter", "schnell"])]}
        inverted = build.invert(esperanto, {})
        self.assertEqual(inverted["Feier"], ["festo", "festado"])
        self.assertEqual(inverted["schnell"], ["rapida", "rapide", "vigla"])

    def test_general_files_are_read_first(self):
        names = [os.path.basename(path) for path in build.source_files()]
        self.assertEqual(names[:3], list(build.GENERAL_FILES))
        self.assertEqual(names[3:], sorted(names[3:]))

    def test_reflexive_verbs_stand_under_their_verb(self):
        cases = [("sich freuen", "freuen, sich"), ("sich Sorgen machen", "Sorgen machen, sich"),
                 ("freuen", "freuen"), ("sich", "sich"), ("Sichel", "Sichel")]
        for reading, headword in cases:
            with self.subTest(reading):
                self.assertEqual(build.german_headword(reading), headword)
                self.assertEqual(build.german_reading(headword), reading)
        esperanto = {"gxoji": [(None, ["sich freuen"])], "fajrero": [(None, ["Funke"])]}
        self.assertEqual(build.invert(esperanto, {}),
                         {"freuen, sich": ["gxoji"], "Funke": ["fajrero"]})


class GermanEntriesTest(unittest.TestCase):
    """German entries written per sense replace the inverted line of their headword."""

    def combine(self, esperanto, german):
        places = {headword: "german/x.txt:1" for headword in german}
        return build.combine(esperanto, german, places, {"ial": "paraphrase"})

    def test_german_entry_replaces_the_inverted_line_and_adds_its_pairs(self):
        esperanto = {"tribunalo": [(None, ["Gericht"])], "plado": [(None, ["Platte", "Gericht"])],
                     "gxoji": [(None, ["sich freuen"])]}
        german = {"Gericht": [("Justiz", ["tribunalo", "jugxejo"]), ("Speise", ["plado"])],
                  "freuen, sich": [(None, ["gxoji", "ravigxi"])]}
        result = self.combine(esperanto, german)
        self.assertEqual(result["Gericht"], german["Gericht"])
        self.assertEqual(result["Platte"], [(None, ["plado"])])
        self.assertEqual(result["freuen, sich"], [(None, ["gxoji", "ravigxi"])])
        self.assertEqual(esperanto["jugxejo"], [(None, ["Gericht"])])
        self.assertEqual(esperanto["ravigxi"], [(None, ["sich freuen"])])
        self.assertEqual(esperanto["plado"], [(None, ["Platte", "Gericht"])])

    def test_a_sense_labelled_sich_is_the_reflexive_verb(self):
        esperanto = {"sxangxi": [(None, ["ändern"])]}
        german = {"ändern": [("etwas", ["sxangxi"]), ("sich", ["sxangxigxi"])]}
        result = self.combine(esperanto, german)
        self.assertEqual(result["ändern"], german["ändern"])
        self.assertEqual(esperanto["sxangxigxi"], [(None, ["sich ändern"])])
        self.assertEqual(result["ändern, sich"], [(None, ["sxangxigxi"])])

    def test_an_ending_named_by_a_german_entry_stays_one_directional(self):
        esperanto = {"igxi": [(None, ["werden"])], "~os": [(None, ["Endung des Futurs"])]}
        german = {"werden": [("Zustand", ["igxi"]), ("Zukunft", ["~os"]),
                             ("Passiv", ["esti ~ata"])]}
        result = self.combine(esperanto, german)
        self.assertEqual(result["werden"], german["werden"])
        self.assertEqual(esperanto["~os"], [(None, ["Endung des Futurs"])])
        self.assertNotIn("esti ~ata", esperanto)

    def test_words_an_unlabelled_entry_leaves_out_follow_it(self):
        esperanto = {"festo": [(None, ["Fest", "Feier"])], "soleno": [(None, ["Feier"])]}
        result = self.combine(esperanto, {"Feier": [(None, ["soleno"])]})
        self.assertEqual(build.render_translation(result["Feier"]), "soleno, festo")

    def test_a_german_entry_stands_in_one_place_only(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        first = os.path.join(folder.name, "a.txt")
        second = os.path.join(folder.name, "b.txt")
        for path, text in ((first, "Gang ;irado (Gehen)\n"), (second, "Gang ;koridoro (Flur)\n")):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        self.assertEqual(build.read_entries([first, second])[0]["Gang"],
                         [("Gehen", ["irado"]), ("Flur", ["koridoro"])])
        with self.assertRaises(build.SourceError) as raised:
            build.read_entries([first, second], once=True)
        self.assertIn("b.txt:1: \"Gang\" is written already at ", str(raised.exception))

    def test_german_entry_errors(self):
        cases = [
            ("lacks a word the Esperanto side gives",
             {"tribunalo": [(None, ["Gericht"])], "plado": [(None, ["Gericht"])]},
             {"Gericht": [("Justiz", ["tribunalo"])]},
             "german/x.txt:1: \"Gericht\" lacks \"plado\", which gives \"Gericht\""),
            ("leads to a one-directional entry", {"ial": [(None, ["darum"])]},
             {"darum": [(None, ["ial"])]}, "leads to the one-directional entry \"ial\""),
        ]
        for name, esperanto, german, message in cases:
            with self.subTest(name):
                with self.assertRaises(build.SourceError) as raised:
                    self.combine(esperanto, german)
                self.assertIn(message, str(raised.exception))


class FormatTest(unittest.TestCase):
    CASES = [
        ("valid file", b"domo ;Haus, Heim\nkato ;Katze\n", {}),
        ("byte-order mark", b"\xef\xbb\xbfdomo ;Haus\n", {"starts with a byte-order mark"}),
        ("CR LF line ends", b"domo ;Haus\r\n", {"contains CR"}),
        ("no LF at the end", b"domo ;Haus", {"last line has no LF"}),
        ("not UTF-8", b"domo ;H\xe4us\n", {"not UTF-8"}),
        ("empty line", b"domo ;Haus\n\nkato ;Katze\n", {"empty line"}),
        ("trailing space", b"domo ;Haus \n", {"space at the start or end"}),
        ("no separator", b"domo Haus\n", {"no separator"}),
        ("letter with diacritic", "ĉevalo ;Pferd\n".encode(), {"not in x-notation"}),
        ("meaning given twice", b"domo ;Haus, Haus\n", {"a meaning given twice"}),
        ("empty meaning", b"domo ;Haus, , Heim\n", {"empty headword, translation, meaning or label"}),
        ("labelled senses", "Gericht ;tribunalo (Justiz); plado (Speise)\n".encode(), {}),
        ("meaning twice in one sense only", b"tero ;Erde (Planet); Erde, Boden (Stoff)\n", {}),
        ("no space after a semicolon", b"tero ;Erde;Land\n", {"not separated by"}),
        ("no space before a label", b"tero ;Erde(Planet)\n", {"not separated by"}),
        ("space inside a label", b"tero ;Erde ( Planet)\n", {"not separated by"}),
        ("label in the middle", b"tero ;Erde (Planet), Welt\n", {"parentheses only around a label"}),
        ("empty label", b"tero ;Erde ()\n", {"empty headword, translation, meaning or label"}),
        ("meaning twice in a sense", b"tero ;Erde (Planet); Boden, Boden\n", {"a meaning given twice"}),
    ]

    def test_format_rules(self):
        for name, data, expected in self.CASES:
            with self.subTest(name):
                faults = faults_of(check.check_format, "test.txt", data)
                found = faults.get("format of test.txt", [])
                for part in expected:
                    self.assertTrue(any(part in text for text in found), f"{part!r} not in {found}")
                if not expected:
                    self.assertEqual(found, [])

    def test_duplicate_headwords(self):
        entries = [("domo", ["Haus"]), ("kato", ["Katze"]), ("domo", ["Heim"])]
        self.assertEqual(faults_of(check.check_duplicates, "test.txt", entries),
                         {"duplicate headwords in test.txt": ["domo"]})


class AgreementTest(unittest.TestCase):
    def test_agreeing_files_pass(self):
        esperanto = [("domo", ["Haus"]), ("mal~", ["Gegenteil"]), ("gxoji", ["sich freuen"])]
        german = [("Haus", ["domo"]), ("freuen, sich", ["gxoji"]), ("freuen", ["gxoji"]), ("werden", ["~os"])]
        self.assertEqual(faults_of(check.check_agreement, esperanto, german, {}), {})

    def test_each_direction_needs_its_way_back(self):
        cases = [
            ("German entry missing", [("domo", ["Haus"])], [], "esperanto.txt \"domo\" gives \"Haus\""),
            ("Esperanto entry missing", [], [("Haus", ["domo"])], "deutsch.txt \"Haus\" gives \"domo\""),
            ("German entry leads elsewhere", [("domo", ["Haus"]), ("hejmo", ["Heim"])],
             [("Haus", ["hejmo"]), ("Heim", ["hejmo"])], "esperanto.txt \"domo\" gives \"Haus\""),
            ("German entry leads to a one-directional entry", [("ial", ["darum"])],
             [("darum", ["ial"])], "leads to the one-directional entry \"ial\""),
            ("reflexive verb not under its verb", [("gxoji", ["sich freuen"])],
             [("sich freuen", ["gxoji"])], "deutsch.txt has no \"freuen, sich\""),
        ]
        for name, esperanto, german, message in cases:
            with self.subTest(name):
                found = faults_of(check.check_agreement, esperanto, german, {"ial": "paraphrase"})
                self.assertTrue(any(message in text for text in found.get("the two files disagree", [])),
                                f"{message!r} not in {found}")


class AffixTest(unittest.TestCase):
    def test_every_official_affix_and_ending_is_an_entry_and_no_other(self):
        complete = [(affix, ["x"]) for affix in check.OFFICIAL_AFFIXES] + [("domo", ["Haus"])]
        self.assertEqual(faults_of(check.check_affixes, complete), {})
        # The suffix -ajx- written without its x, and mis~ left out.
        typo = [(a if a != "~ajx~" else "~aj~", m) for a, m in complete if a != "mis~"]
        self.assertEqual(faults_of(check.check_affixes, typo),
                         {"official affixes and endings missing": ["mis~", "~ajx~"],
                          "affix entries that are no official affix": ["~aj~"]})


class OrderTest(unittest.TestCase):
    def setUp(self):
        try:
            locale.setlocale(locale.LC_COLLATE, build.SORT_LOCALE)
        except locale.Error:
            self.skipTest(f"SKIPPED: locale {build.SORT_LOCALE} is missing")

    def test_upper_casing_keeps_sharp_s(self):
        self.assertEqual(build.upper_like_towupper("straße ;strato"), "STRAßE ;STRATO")

    def test_lines_sort_in_german_order_ignoring_case(self):
        lines = ["Zug ;trajno", "ast ;brancxo", "Äpfel ;pomoj", "Apfel ;pomo"]
        self.assertEqual(build.python_sort(lines), ["Apfel ;pomo", "Äpfel ;pomoj", "ast ;brancxo", "Zug ;trajno"])

    def test_lines_that_tie_come_out_alike_from_either_sort(self):
        lines = ["dio ;Gott", "Dio ;Gott", "Abend ;vespero"]
        tools = [None] + ([build.DEFAULT_SORT_TOOL]
                          if os.access(build.DEFAULT_SORT_TOOL, os.X_OK) else [])
        for tool in tools:
            with self.subTest(tool or "Python"):
                for order in (lines, lines[::-1]):
                    self.assertEqual(build.sort_lines(order, tool),
                                     ["Abend ;vespero", "Dio ;Gott", "dio ;Gott"])

    def test_headword_stands_before_its_longer_forms(self):
        lines = ["abends ;vespere", "Abendessen ;vespermangxo", "Abend ;vespero", "se ;wenn", "senti ;fühlen"]
        self.assertEqual(build.python_sort(lines),
                         ["Abend ;vespero", "Abendessen ;vespermangxo", "abends ;vespere", "se ;wenn", "senti ;fühlen"])

    def test_file_out_of_order_is_a_fault(self):
        cases = [
            ("in order", b"Abend ;vespero\nAbendessen ;vespermangxo\n", []),
            ("longer form first", b"Abendessen ;vespermangxo\nAbend ;vespero\n",
             ["test.txt:2: \"Abend ;vespero\" belongs before the line above"]),
        ]
        for name, data, expected in cases:
            with self.subTest(name):
                found = faults_of(check.check_order, "test.txt", data)
                self.assertEqual(found.get("order of test.txt", []), expected)


class SpellingTest(unittest.TestCase):
    """Both Esperanto word lists count, and labels are spelt like headwords."""

    def setUp(self):
        missing = check.missing_tools()
        if missing:
            self.skipTest(f"SKIPPED: {missing}")
        # Empty allow-lists, so that only the fixture decides.
        for name in ("ALLOW_ESPERANTO", "ALLOW_GERMAN"):
            self.addCleanup(setattr, check, name, getattr(check, name))
            setattr(check, name, os.devnull)

    def test_an_esperanto_form_passes_when_either_list_knows_it(self):
        words = tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt")
        self.addCleanup(words.close)
        words.write("kato\n")
        words.flush()
        self.addCleanup(setattr, check, "ESPERANTO_WORDS", check.ESPERANTO_WORDS)
        check.ESPERANTO_WORDS = words.name
        # "kato" is in the word list, "cxevalo" only in hunspell's eo, "hundozz" in neither.
        entries = [("kato", ["Katze"]), ("cxevalo", ["Pferd"]), ("hundozz", ["Quatsch"]),
                   ("mal~", ["un-"]), ("Sauxd-Arabio", ["Saudi-Arabien"])]
        self.assertEqual(faults_of(check.check_esperanto_spelling, entries),
                         {"Esperanto spelling": ["\"Saŭd-Arabio\" in headword \"Sauxd-Arabio\"",
                                                 "\"hundozz\" in headword \"hundozz\""]})

    def test_german_headwords_and_labels_are_checked(self):
        entries = [("freuen, sich", ["gxoji"]), ("Gericht", ["tribunalo", "plado"]),
                   ("Saudi-Arabien", ["Sauxd-Arabio"]), ("Fantasie-Quatschwort", ["x"])]
        found = faults_of(check.check_german_spelling, entries, ["Justiz", "Speize"])
        self.assertEqual(found, {"German spelling": [
            "\"Fantasie-Quatschwort\" in headword \"Fantasie-Quatschwort\"",
            "\"Speize\" in label \"(Speize)\""]})

if __name__ == "__main__":
    unittest.main()
