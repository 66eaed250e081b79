#!/usr/bin/env python3
"""Measures how long after a change to one source file `./test FOLDER` is running tests.

  tools/edit_to_test.py FOLDER FILE [--repeat R] [--jobs J]

Adds a comment line of its own to FILE, so that the compiler cache misses as it would for a real change, runs
`./test FOLDER` with J jobs, and stops it at the first test that CTest starts. Prints the seconds from the start of
`./test` to that line, with the load average, and puts FILE back as it was. Run it once before measuring, so that
the rest of the build is up to date.
"""
import argparse
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def until_first_test(folder, jobs):
    """Returns the seconds until CTest starts a test, or exits with the output when none starts."""
    environment = dict(os.environ, JOBS=str(jobs))
    started = time.monotonic()
    process = subprocess.Popen(["./test", folder], cwd=ROOT, env=environment, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, start_new_session=True)
    output = []
    for line in process.stdout:
        output.append(line)
        if line.lstrip().startswith("Start "):
            seconds = time.monotonic() - started
            os.killpg(process.pid, signal.SIGTERM)
            process.wait()
            return seconds
    process.wait()
    sys.exit(f"./test {folder} started no test:\n{''.join(output)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("file")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "3")))
    arguments = parser.parse_args()

    path = ROOT / arguments.file
    original = path.read_bytes()
    try:
        for _ in range(arguments.repeat):
            path.write_bytes(original + f"// {time.time_ns()}\n".encode())
            load = os.getloadavg()[0]
            seconds = until_first_test(arguments.folder, arguments.jobs)
            print(f"{seconds:6.1f} s  {arguments.folder} after {arguments.file} "
                  f"(load average {load:.1f} before, {os.getloadavg()[0]:.1f} after)", flush=True)
    finally:
        path.write_bytes(original)


if __name__ == "__main__":
    main()
