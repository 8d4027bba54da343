#!/usr/bin/env python3
# window_start.py: how long the game's window takes from the program's start to its first shown
# picture, on a virtual display of its own, over repeated runs (median and 90th percentile).
"""Usage: bench/window_start.py [BINARY...] [--runs N] [--sound-device]

Each run starts `slidegate play --frames 2 --verbose` in one data folder (after one unmeasured
run that makes the player's record, as a returning player has one) and times from the moment the
program is started to the log's "first frame shown" line, and reports the processor time spent until then (steadier
on a busy machine). --sound-device gives SDL a sound device
that always opens (its dummy driver); without it SDL looks for a real one, as on a machine with
none. The program's own figure (from its command line being read) is shown beside it. Given several
binaries (an older build beside a newer one), their runs take turns, so a machine whose load
changes meanwhile weighs on each alike."""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

SHOWN = re.compile(r"first frame shown ([0-9.]+) ms after start(?: \(([0-9.]+) ms of processor)?")


def start_display(folder):
    """A virtual X display of its own (the server picks a free number); returns (process, name)."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "600x1000x24", "-nolisten", "tcp"],
        pass_fds=[write], stderr=open(os.path.join(folder, "xvfb.err"), "w"))
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    if not number:
        sys.exit("the virtual display did not start")
    return server, ":" + number


def one_run(binary, data_dir, env):
    """Milliseconds from the start to the first shown frame (outside, the program's own) and the
    processor time the program spent until then."""
    started = time.monotonic()
    run = subprocess.Popen([binary, "play", "--frames", "2", "--verbose", "--data-dir", data_dir],
                           stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env, text=True)
    outside = inside = cpu = None
    for line in run.stderr:
        match = SHOWN.search(line)
        if match and outside is None:
            outside = (time.monotonic() - started) * 1000
            inside = float(match.group(1))
            cpu = float(match.group(2)) if match.group(2) else None
    if run.wait() != 0 or outside is None:
        sys.exit("slidegate play failed or never said its first frame was shown")
    return outside, inside, cpu


def p90(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, round(0.9 * (len(ordered) - 1)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="*", default=["build/slidegate"])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--sound-device", action="store_true")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        server, display = start_display(folder)
        try:
            env = dict(os.environ, DISPLAY=display)
            env.pop("WAYLAND_DISPLAY", None)
            if args.sound_device:
                env["SDL_AUDIODRIVER"] = "dummy"
            runs = {binary: [] for binary in args.binaries}
            for n, binary in enumerate(args.binaries):
                # Each binary's own data folder, its record made by a run that is not counted.
                one_run(binary, os.path.join(folder, f"data{n}"), env)
            for _ in range(args.runs):
                for n, binary in enumerate(args.binaries):
                    runs[binary].append(one_run(binary, os.path.join(folder, f"data{n}"), env))
        finally:
            server.terminate()
            server.wait()
    for binary, results in runs.items():
        print(binary)
        for name, column in (("from exec", 0), ("in program", 1), ("CPU time", 2)):
            values = [r[column] for r in results if r[column] is not None]
            if not values:
                continue  # an older build's log line without the processor time
            print(f"  first frame, {name:10}: median {statistics.median(values):6.1f} ms, "
                  f"p90 {p90(values):6.1f} ms, min {min(values):6.1f} ms over {len(values)} runs")


if __name__ == "__main__":
    main()
