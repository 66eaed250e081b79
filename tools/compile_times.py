#!/usr/bin/env python3
"""Compiles translation units of a build without the compiler cache, and tells what a cold build costs.

  tools/compile_times.py [--build build/sanitize] [--every N] [--jobs J] [--cores C...] [--top K]
  tools/compile_times.py --files PATH... [--repeat R]

Takes every Nth file of the build's compile_commands.json (all of them with --every 1), compiles each from scratch
into a temporary folder with J at a time, and prints the slowest, the processor time of all (measured, or extrapolated
from the sample), and what that makes on C cores. Processor time is each compiler's own (user and system), so that
the figures hold on a busy machine too; the wall time of the run is printed beside it.

With --files, compiles only those sources (paths from the root of the checkout), all of them R times over, and prints
the fastest and every time of each: a before and after of a change to them.

"""
import argparse
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time


def sampled(commands, every):
    ordered = sorted(commands, key=lambda entry: entry["file"])
    return ordered[::every]


def without_output(command, output):
    words = shlex.split(command)
    index = words.index("-o")
    words[index + 1] = output
    return words


def compile_all(entries, jobs, folder):
    """Yields (seconds of processor time, file) as each compiler ends."""
    waiting = list(entries)
    running = {}
    while waiting or running:
        while waiting and len(running) < jobs:
            entry = waiting.pop(0)
            output = os.path.join(folder, f"{len(waiting)}.o")
            process = subprocess.Popen(without_output(entry["command"], output), cwd=entry["directory"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            running[process.pid] = (process, entry)
        pid, status, usage = os.wait4(-1, 0)
        if pid not in running:
            continue
        process, entry = running.pop(pid)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{entry['file']} did not compile:\n{process.stderr.read().decode()}")
        process.stderr.close()
        yield usage.ru_utime + usage.ru_stime, entry["file"]


def compile_files(commands, files, jobs, repeat):
    by_path = {os.path.relpath(entry["file"]): entry for entry in commands}
    missing = [path for path in files if os.path.relpath(path) not in by_path]
    if missing:
        sys.exit(f"not in the build: {' '.join(missing)}")
    times = {path: [] for path in files}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(repeat):
            for seconds, path in compile_all([by_path[os.path.relpath(path)] for path in files], jobs, folder):
                times[os.path.relpath(path)].append(seconds)
    for path, measured in times.items():
        listed = " ".join(f"{seconds:.1f}" for seconds in measured)
        print(f"{min(measured):8.1f} s  {path}  ({listed})")
    print(f"load average {os.getloadavg()[0]:.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/sanitize")
    parser.add_argument("--every", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "3")))
    parser.add_argument("--cores", type=int, nargs="*", default=[8, 15])
    parser.add_argument("--top", type=int, default=15)
    parser.add_argument("--files", nargs="*")
    parser.add_argument("--repeat", type=int, default=1)
    arguments = parser.parse_args()

    with open(os.path.join(arguments.build, "compile_commands.json"), encoding="utf-8") as file:
        commands = json.load(file)
    if arguments.files:
        return compile_files(commands, arguments.files, arguments.jobs, arguments.repeat)
    chosen = sampled(commands, arguments.every)
    started = time.monotonic()
    times = []
    with tempfile.TemporaryDirectory() as folder:
        for seconds, path in compile_all(chosen, arguments.jobs, folder):
            times.append((seconds, os.path.relpath(path)))
            print(f"{len(times)}/{len(chosen)} {seconds:6.1f} s {os.path.relpath(path)}", file=sys.stderr)
    wall = time.monotonic() - started

    times.sort(reverse=True)
    print(f"slowest of {len(times)} files:")
    for seconds, path in times[: arguments.top]:
        print(f"{seconds:8.1f} s  {path}")
    measured = sum(seconds for seconds, _ in times)
    whole = measured * len(commands) / len(times)
    print(f"processor time of the {len(times)} files: {measured:.0f} s ({measured / len(times):.2f} s a file), "
          f"wall time {wall:.0f} s with {arguments.jobs} jobs, load average {os.getloadavg()[0]:.1f}")
    print(f"all {len(commands)} files: {whole:.0f} s of processor time")
    for cores in arguments.cores:
        print(f"  on {cores} cores: {whole / cores / 60:.1f} minutes of compiling")


if __name__ == "__main__":
    main()
