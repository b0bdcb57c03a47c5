#!/usr/bin/env python3
"""Generated-code benchmark.

Builds each program of this directory twice with the compiler (--opt-level 0
and 2) and its C twin twice with clang (-O0 and -O2), checks that all four
print the same, runs each (best of three) and also runs the dialect source
under CPython (once, with a time limit; "n/a" where it does not run there).
Prints every time, the ratios against C -O2 measured in this run, and their
geometric mean.

usage: bench.py [KESTAVO] [PROGRAM...]   (defaults: build/kestavo, all six)
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PROGRAMS = ["fib", "sieve", "nbody", "spectral_norm", "fannkuch", "collatz"]
RUNS = 3
CPYTHON_LIMIT_S = 120


def run(argv, cwd, timeout=None):
    """Runs argv; returns (seconds, stdout); exits on failure."""
    start = time.perf_counter()
    proc = subprocess.run(argv, cwd=cwd, capture_output=True, text=True, timeout=timeout)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit(f"failed ({proc.returncode}): {' '.join(argv)}\n{proc.stdout[-2000:]}{proc.stderr[-2000:]}")
    return elapsed, proc.stdout


def build_ours(kestavo, name, level, work):
    """Builds bench/programs/NAME.py at LEVEL in its own directory; returns the executable."""
    where = os.path.join(work, f"{name}.k{level}")
    os.makedirs(where)
    shutil.copy(os.path.join(HERE, f"{name}.py"), where)
    run([kestavo, "--src", f"{name}.py", "--opt-level", str(level)], where)
    return os.path.join(where, name)


def build_c(name, level, work):
    exe = os.path.join(work, f"{name}.c{level}")
    run(["clang-19", f"-O{level}", "-o", exe, os.path.join(HERE, f"{name}.c"), "-lm"], work)
    return exe


def best_time(exe, work):
    times, out = [], None
    for _ in range(RUNS):
        elapsed, out = run([exe], work)
        times.append(elapsed)
    return min(times), out


def cpython_time(name, work, expected):
    try:
        elapsed, out = run_quiet([os.path.join(ROOT, "scripts", "run-cpython"), os.path.join(HERE, f"{name}.py")], work)
    except subprocess.TimeoutExpired:
        return None
    return elapsed if out == expected else None


def run_quiet(argv, cwd):
    start = time.perf_counter()
    proc = subprocess.run(argv, cwd=cwd, capture_output=True, text=True, timeout=CPYTHON_LIMIT_S)
    elapsed = time.perf_counter() - start
    return elapsed, proc.stdout if proc.returncode == 0 else None


def main():
    kestavo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "kestavo"))
    names = sys.argv[2:] or PROGRAMS
    work = tempfile.mkdtemp(prefix="kestavo_bench_code_")
    lanes = ["ours -O0", "ours -O2", "C -O0", "C -O2"]
    ratios = {lane: [] for lane in lanes + ["CPython"]}
    try:
        print(f"{'program':14}" + "".join(f"{lane:>11}" for lane in lanes) + f"{'CPython':>11}   ratios to C -O2")
        for name in names:
            exes = [build_ours(kestavo, name, 0, work), build_ours(kestavo, name, 2, work),
                    build_c(name, 0, work), build_c(name, 2, work)]
            results = [best_time(exe, work) for exe in exes]
            expected = results[3][1]
            for lane, (_, out) in zip(lanes, results):
                if out != expected:
                    sys.exit(f"{name}: {lane} prints\n{out}but C -O2 prints\n{expected}")
            times = [t for t, _ in results]
            py = cpython_time(name, work, expected)
            c2 = times[3]
            line = f"{name:14}" + "".join(f"{t:10.3f}s" for t in times)
            line += f"{py:10.3f}s" if py is not None else f"{'n/a':>11}"
            for lane, t in zip(lanes, times):
                ratios[lane].append(t / c2)
            if py is not None:
                ratios["CPython"].append(py / c2)
            line += "   " + "  ".join(f"{t / c2:.2f}" for t in times[:3])
            line += f"  {py / c2:.1f}" if py is not None else "  n/a"
            print(line, flush=True)
        print("geometric mean against C -O2:")
        for lane, values in ratios.items():
            if values:
                mean = math.exp(sum(math.log(v) for v in values) / len(values))
                print(f"  {lane:9} {mean:7.2f}  ({len(values)} programs)")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
