#!/usr/bin/env python3
"""Tests of the subject rules of commit_subjects.py. ./test runs them before the check itself."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import commit_subjects  # noqa: E402


class Subjects(unittest.TestCase):
    def test_each_rule_names_its_fault(self):
        long = "client/inventory: " + "x" * 55
        cases = [
            ("battle/ai: keep each ray's answer while both ends stand", []),
            ("README: say what local play keeps", []),
            (long[:72], []),
            (long, ["73 characters, over 72"]),
            ("tests: mend the road; list the waits", ['joins several changes with ";"']),
            ("Mend the road", ['names no area ("area: what the change does")']),
            ("match flow: keep the party", ['names no area ("area: what the change does")']),
        ]
        for subject, expected in cases:
            with self.subTest(subject=subject):
                self.assertEqual(commit_subjects.faults(subject), expected)


if __name__ == "__main__":
    unittest.main()
