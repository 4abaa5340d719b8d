#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts passed, failed and skipped tests in ctest's JUnit reports.

    test_summary.py REPORT.xml... [NAME=STATUS ...]

Prints each skipped test with the reason its output gives, then one closing line
"summary: N passed, M failed, K skipped". NAME=STATUS adds a check run outside ctest
(STATUS passed or failed). Exits 1 when anything failed.
"""

import sys
import xml.etree.ElementTree as ElementTree


def reason(case):
    lines = [line.strip() for line in (case.findtext("system-out") or "").splitlines()]
    for number, line in enumerate(lines):
        if line.endswith(": Skipped") and number + 1 < len(lines):
            return lines[number + 1]  # GoogleTest puts the message under its location
        if "SKIP" in line.upper():
            return line
    skipped = case.find("skipped")
    return (skipped.get("message") if skipped is not None else None) or "no reason given"


def main(args):
    passed, failed, skipped = 0, [], []
    reports = [a for a in args if "=" not in a]
    extra = [a for a in args if "=" in a]
    for report in reports:
        for case in ElementTree.parse(report).getroot().iter("testcase"):
            name = case.get("name")
            if case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
                skipped.append((report, name, reason(case)))
            elif case.find("failure") is not None or case.get("status") == "fail":
                failed.append((report, name))
            else:
                passed += 1
    for item in extra:
        name, status = item.split("=", 1)
        if status == "passed":
            passed += 1
        else:
            failed.append(("", name))
    for report, name, why in skipped:
        print(f"skipped: {name} ({report}): {why}")
    for report, name in failed:
        print(f"failed:  {name} {('(' + report + ')') if report else ''}")
    print(f"summary: {passed} passed, {len(failed)} failed, {len(skipped)} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
