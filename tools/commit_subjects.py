#!/usr/bin/env python3
"""Checks the subjects of the commits that a branch adds to main, as docs/contributing.md has them.

tools/commit_subjects.py          checks the commits of main..HEAD
tools/commit_subjects.py REV...   checks these commits or ranges instead (git log's words, such as main~5..main)

A subject is "area: what the change does": the area is a folder or a word such as tests, content or docs, and the
subject is 72 characters at the most and says one thing, so it joins nothing with ";". It fails, naming each commit
that breaks one of these, and passes on a branch that adds nothing.
"""
import re
import subprocess
import sys
from pathlib import Path

LIMIT = 72
AREA = re.compile(r"^[A-Za-z0-9_./-]+: \S")


def faults(subject):
    """What is wrong with one subject, each as a short clause."""
    found = []
    if len(subject) > LIMIT:
        found.append(f"{len(subject)} characters, over {LIMIT}")
    if ";" in subject:
        found.append('joins several changes with ";"')
    if not AREA.match(subject):
        found.append('names no area ("area: what the change does")')
    return found


def main(revisions):
    root = Path(__file__).resolve().parent.parent
    if not revisions and subprocess.run(["git", "rev-parse", "--verify", "--quiet", "main"], cwd=root,
                                        stdout=subprocess.DEVNULL).returncode:
        print("tools/commit_subjects.py: there is no branch main to compare with; give the commits to check")
        return
    log = subprocess.run(["git", "log", "--format=%h %s", *(revisions or ["main..HEAD"])], cwd=root, check=True,
                         capture_output=True, text=True).stdout
    lines = []
    for entry in log.splitlines():
        commit, _, subject = entry.partition(" ")
        lines += [f"{commit} {subject!r}: {fault}" for fault in faults(subject)]
    sys.exit("\n".join(lines) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
