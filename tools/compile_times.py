#!/usr/bin/env python3
"""Compiles translation units of a build without the compiler cache, and tells what a cold build costs.

  tools/compile_times.py [--build build/sanitize] [--every N] [--jobs J] [--cores C...] [--top K]
  tools/compile_times.py --files PATH... [--repeat R]
  tools/compile_times.py ... --trace FOLDER       also keeps clang's -ftime-trace of each file in FOLDER
  tools/compile_times.py --summary FOLDER [--top K]


Takes every Nth file of the build's compile_commands.json (all of them with --every 1), compiles each from scratch
into a temporary folder with J at a time, and prints the slowest, the processor time of all (measured, or extrapolated
from the sample), and what that makes on C cores. Processor time is each compiler's own (user and system), so that
the figures hold on a busy machine too; the wall time of the run is printed beside it.

With --files, compiles only those sources (paths from the root of the checkout), all of them R times over, and prints
the fastest and every time of each: a before and after of a change to them.

With --summary, reads the traces kept by --trace and prints where the compiler's time went over all of those files:
the headers that cost the most to read (with those they include, once in each file that reads them), the
templates that cost the most to instantiate, and the files that spent the most in the front end and in the back end.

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


def without_output(command, output, trace):
    words = shlex.split(command)
    index = words.index("-o")
    words[index + 1] = output
    if trace:
        words += ["-ftime-trace", f"-ftime-trace={trace}", "-ftime-trace-granularity=50"]
    return words


def trace_name(folder, path):
    return os.path.join(folder, os.path.relpath(path).replace("/", "~") + ".json")


def compile_all(entries, jobs, folder, traces=None):
    """Yields (seconds of processor time, file) as each compiler ends."""
    waiting = list(entries)
    running = {}
    while waiting or running:
        while waiting and len(running) < jobs:
            entry = waiting.pop(0)
            output = os.path.join(folder, f"{len(waiting)}.o")
            trace = traces and trace_name(traces, entry["file"])
            process = subprocess.Popen(without_output(entry["command"], output, trace), cwd=entry["directory"],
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


def compile_files(commands, files, jobs, repeat, traces):
    by_path = {os.path.relpath(entry["file"]): entry for entry in commands}
    missing = [path for path in files if os.path.relpath(path) not in by_path]
    if missing:
        sys.exit(f"not in the build: {' '.join(missing)}")
    times = {path: [] for path in files}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(repeat):
            for seconds, path in compile_all([by_path[os.path.relpath(path)] for path in files], jobs, folder, traces):
                times[os.path.relpath(path)].append(seconds)
    for path, measured in times.items():
        listed = " ".join(f"{seconds:.1f}" for seconds in measured)
        print(f"{min(measured):8.1f} s  {path}  ({listed})")
    print(f"load average {os.getloadavg()[0]:.1f}")


def summarise(traces, top):
    headers, templates, front, back = {}, {}, [], []
    for name in sorted(os.listdir(traces)):
        with open(os.path.join(traces, name), encoding="utf-8") as file:
            every = json.load(file)["traceEvents"]
        events = [event for event in every if event.get("ph") == "X"]
        source = name[: -len(".json")].replace("~", "/")
        # The reading of a header is a begin and an end, written one after the other when it ends.
        reads = []
        for event in every:
            if event["name"] == "Source" and event["ph"] == "b":
                reads.append([event["ts"], 0, os.path.relpath(event["args"]["detail"])])
            elif event["name"] == "Source" and event["ph"] == "e":
                reads[-1][1] = event["ts"] - reads[-1][0]
        # A header is read once in a file, the first time; its time holds that of the headers it includes.
        seen = set()
        for begin, micros, header in sorted(reads):
            if header not in seen:
                seen.add(header)
                total = headers.setdefault(header, [0, 0])
                total[0] += micros
                total[1] += 1
        for event in events:
            if event["name"] in ("InstantiateClass", "InstantiateFunction"):
                template = event["args"]["detail"].split("<")[0]
                total = templates.setdefault(template, [0, 0])
                total[0] += event["dur"]
                total[1] += 1
            elif event["name"] == "Total Frontend":
                front.append((event["dur"], source))
            elif event["name"] == "Total Backend":
                back.append((event["dur"], source))

    def table(title, rows):
        print(title)
        for micros, count, what in sorted(rows, reverse=True)[:top]:
            print(f"{micros / 1e6:8.1f} s {count:5}x  {what}")

    table("headers read (seconds over all files with the headers they include, files):",
          [(micros, count, header) for header, (micros, count) in headers.items()])
    table("templates instantiated (seconds, instantiations of 50 µs or more, nested ones counted in each):",
          [(micros, count, template) for template, (micros, count) in templates.items()])
    table("front end:", [(micros, 1, source) for micros, source in front])
    table("back end:", [(micros, 1, source) for micros, source in back])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/sanitize")
    parser.add_argument("--every", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "3")))
    parser.add_argument("--cores", type=int, nargs="*", default=[8, 15])
    parser.add_argument("--top", type=int, default=15)
    parser.add_argument("--files", nargs="*")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--trace")
    parser.add_argument("--summary")
    arguments = parser.parse_args()
    if arguments.summary:
        return summarise(arguments.summary, arguments.top)
    if arguments.trace:
        arguments.trace = os.path.abspath(arguments.trace)
        os.makedirs(arguments.trace, exist_ok=True)

    with open(os.path.join(arguments.build, "compile_commands.json"), encoding="utf-8") as file:
        commands = json.load(file)
    if arguments.files:
        return compile_files(commands, arguments.files, arguments.jobs, arguments.repeat, arguments.trace)
    chosen = sampled(commands, arguments.every)
    started = time.monotonic()
    times = []
    with tempfile.TemporaryDirectory() as folder:
        for seconds, path in compile_all(chosen, arguments.jobs, folder, arguments.trace):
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
