#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The analysis measurement: distinct Esperanto words of real running text that neither list
holds, nor their base form, each explained by its parts (brivelo-lookup --base --analyse);
how often the analysis is right, as judged by hand in bench/reader/eo-analysis.tsv (word,
tab, verdict, tab, analysis line; verdicts right, wrong, none, and "-" for no Esperanto word).

The running text is the same as the reader's measurement's (reader_measurement.py): the
Esperanto message catalogues of Debian packages. Words drawn but not judged yet are printed
with their analysis, and a judged word whose analysis has changed since is printed too.

usage: analysis_measurement.py BRIVELO_LOOKUP [--resources DIR] [--sample N] [--seed S]
"""

import argparse
import json
import os
import random
import subprocess
import sys

import reader_measurement as reader

HERE = os.path.dirname(os.path.abspath(__file__))
VERDICTS = os.path.join(HERE, "reader", "eo-analysis.tsv")


def looked_up(lookup, resources, words):
    args = [lookup, "--json", "--base", "--analyse"] + (["--resources", resources] if resources else [])
    env = dict(os.environ, LC_ALL="de_DE.UTF-8")
    out = subprocess.run(args, input="\n".join(words) + "\n", capture_output=True, text=True,
                         env=env, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lookup")
    parser.add_argument("--resources")
    parser.add_argument("--sample", type=int, default=165)
    parser.add_argument("--seed", type=int, default=2112)
    options = parser.parse_args()

    distinct = sorted(set(reader.running_words("eo")))
    unlisted = []
    for word, line in zip(distinct, looked_up(options.lookup, options.resources, distinct)):
        # Enter's note is empty for a headword and names the base form it found.
        if line["note"] and " → " not in line["note"]:
            unlisted.append((word, line["note"] if line["analysis"] else "-"))
    sample = random.Random(options.seed).sample(unlisted, min(options.sample, len(unlisted)))

    judged = {}
    for line in open(VERDICTS, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            word, verdict, analysis = line.rstrip("\n").split("\t")
            judged[word] = (verdict, analysis)
    counts = {"right": 0, "wrong": 0, "none": 0, "-": 0}
    for word, analysis in sorted(sample, key=lambda w: w[0].lower()):
        if word not in judged:
            print("not judged yet: %s\t%s" % (word, analysis), file=sys.stderr)
            continue
        verdict, then = judged[word]
        if then != analysis:
            print("changed: %s\t%s (judged: %s)" % (word, analysis, then), file=sys.stderr)
        counts[verdict] += 1
    words = counts["right"] + counts["wrong"] + counts["none"]
    analysed = counts["right"] + counts["wrong"]
    print("%d distinct words in the catalogues, %d with no entry (%.1f %%) of which %d drawn" %
          (len(distinct), len(unlisted), 100.0 * len(unlisted) / len(distinct), len(sample)))
    print("%d Esperanto words among them (%d names, English words, fragments left out)" %
          (words, counts["-"]))
    print("  analysed: %d (%.1f %%); right %d of them (%.1f %%), wrong %d" %
          (analysed, 100.0 * analysed / max(words, 1), counts["right"],
           100.0 * counts["right"] / max(analysed, 1), counts["wrong"]))
    print("  right among all Esperanto words drawn: %.1f %%" % (100.0 * counts["right"] / max(words, 1)))


if __name__ == "__main__":
    main()
