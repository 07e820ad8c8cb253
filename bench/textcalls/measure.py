#!/usr/bin/env python3
"""Instructions per call of the text built-ins in text_calls_bench, counted by
callgrind: each case runs N and 2N calls, and the same loop without the call
is taken off, so what is left is one call (its arguments, the built-in, and
the assignment of its result). Each count is the median of three runs, as the
engine's watch adds a few instructions with the time a run takes.

    bench/textcalls/measure.py [--case NAME ...] BUILD [MORE ...]

Each build is a folder configured with -DQUORVANE_BENCH=ON.
"""
import argparse
import re
import statistics
import subprocess
from pathlib import Path

# Case and N: the long texts take fewer calls.
CASES = {
    "unescape50": 10000,
    "unescape50plain": 10000,
    "unescape1m": 5,
    "unescape1mplain": 5,
    "join8": 10000,
    "replace50": 10000,
    "replace50miss": 10000,
}
COLLECTED = re.compile(r"Collected : (\d+)")


def instructions(bench, case, calls):
    runs = []
    for _ in range(3):
        out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", str(bench), case,
                              str(calls)], capture_output=True, text=True, check=True)
        runs.append(int(COLLECTED.search(out.stderr).group(1)))
    return statistics.median(runs)


def per_call(bench, case, calls):
    def growth(name):
        return instructions(bench, name, 2 * calls) - instructions(bench, name, calls)
    return (growth(case) - growth("loop")) / calls


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--case", action="append", choices=sorted(CASES))
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()
    benches = [next(Path(b).rglob("text_calls_bench")) for b in args.builds]
    print("%-16s" % "case" + "".join("%16s" % Path(b).resolve().parent.name for b in args.builds))
    for case in args.case or CASES:
        figures = [per_call(bench, case, CASES[case]) for bench in benches]
        line = "%-16s" % case + "".join("%16.0f" % f for f in figures)
        if len(figures) > 1:
            line += "".join("  %+.1f%%" % (100 * (f / figures[0] - 1)) for f in figures[1:])
        print(line, flush=True)


if __name__ == "__main__":
    main()
