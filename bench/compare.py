#!/usr/bin/env python3
"""Runs the benchmarks of two or more bench builds in turn, round after round,
and prints each figure's median for every build and, for each build after the
first, the median of its per-round ratios to the first build (with their
quartiles: the spread the load leaves).

    bench/compare.py [--rounds N] [--bench NAME ...] FIRST SECOND [MORE ...]

Each build is a folder configured with -DQUORVANE_BENCH=ON (or a folder holding
the bench executables). The benches default to bench_generate and vbs_bench.
Each round starts with the next build in turn, so a load that rises or falls
during the comparison weighs on every build alike. The benches' temporary
folders are made under TMPDIR; its file-system kind is printed with the
figures, since the debug log's file work costs differently on a disk and on
tmpfs.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

NUMBER = re.compile(r"[-+]?\d+(?:\.\d+)?")


def find_bench(folder, name):
    for path in sorted(Path(folder).rglob(name)):
        if path.is_file() and os.access(path, os.X_OK):
            return path
    sys.exit(f"no {name} in {folder}")


def figures(output):
    """The figures of one bench run: "label: ... number" lines give the first
    number after the colon; vbs_bench's table rows give the engine's ms."""
    found = {}
    for line in output.splitlines():
        if ":" in line:
            label, rest = line.split(":", 1)
            number = NUMBER.search(rest)
            if number:
                found[label.strip()] = float(number.group())
            continue
        fields = line.split()
        if len(fields) >= 2 and NUMBER.fullmatch(fields[1]):
            found[fields[0] + " (VBScript ms)"] = float(fields[1])
    return found


def run(executable):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    done = subprocess.run([str(executable)], env=env, capture_output=True, text=True, check=True)
    return figures(done.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="+", metavar="BUILD")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--bench", action="append", help="bench executable name (repeatable)")
    args = parser.parse_args()
    benches = args.bench or ["bench_generate", "vbs_bench"]
    sides = args.builds
    if len(sides) < 2:
        parser.error("give at least two builds")
    executables = {(side, name): find_bench(side, name) for side in sides for name in benches}

    temp = tempfile.gettempdir()
    kind = subprocess.run(["stat", "-f", "-c", "%T", temp], capture_output=True, text=True).stdout.strip()
    print(f"{args.rounds} rounds, temporary folder {temp} ({kind})", flush=True)

    samples = {}
    for round_number in range(args.rounds):
        turn = round_number % len(sides)
        order = sides[turn:] + sides[:turn]
        for name in benches:
            for side in order:
                for label, value in run(executables[(side, name)]).items():
                    samples.setdefault((name, label), {}).setdefault(side, []).append(value)
        print(f"round {round_number + 1} done", file=sys.stderr, flush=True)

    for number, side in enumerate(sides, 1):
        print(f"build {number}: {side}")
    width = max(len(f"{name} {label}") for name, label in samples) + 2
    header = "".join(f"{number:>9}" for number in range(1, len(sides) + 1))
    header += "".join(f"{f'{number}/1 (quartiles)':>24}" for number in range(2, len(sides) + 1))
    print(f"{'figure (median)':<{width}}{header}")
    for (name, label), by_side in samples.items():
        first = by_side[sides[0]]
        row = "".join(f"{statistics.median(by_side[side]):>9.1f}" for side in sides)
        for side in sides[1:]:
            ratios = [value / base for value, base in zip(by_side[side], first) if base]
            low, middle, high = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else ratios * 3
            row += f"{f'{middle:.3f} ({low:.3f}-{high:.3f})':>24}"
        print(f"{name + ' ' + label:<{width}}{row}")

if __name__ == "__main__":
    main()
