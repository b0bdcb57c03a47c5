#!/usr/bin/env python3
"""Build benchmark: single files of thousands of functions and a project of
many modules, each against peers measured in the same run.

Single file of N functions (the generator of bench/single_file and its C
twin): translation alone (kestavo-ir), the IR compiler alone on the IR the
build left (llc-19, one process), the whole build cold and warm (the second
build finds its object by its key and runs no IR compiler), with --jobs 1
and with all cores, against `clang-19 -O0 -c` on the C twin and against the
limit, the llc time divided by the cores (llc as the build runs it: with
--opt-level, at that level, and from level 1 on with opt-19 before it).
Translation is the fastest of 5 runs; the single file's llc time, the C
twin's compile (alone, and with its link: the build links too), each cold
build and each warm build the fastest of 3 (a cold build in a fresh
directory each time): on a shared machine the others' load only ever adds
time, and one run of a 30 ms translation can take twice that.

The floor is what the build cannot go below while it keeps its steps in
order: the translation (the IR compiler starts on the module's IR), the limit
and the link (it starts on the objects), the link timed alone on the build's
own objects with the host's linker command (clang++ and the Linux flags).
When the floor is over 1.5 times the limit, so is every build.

Project of M modules: cold build, warm build with nothing changed, and a
build after one module changed, each with --jobs 1 and all cores; the limit
is the summed llc time of the modules divided by the cores.

usage: bench.py [KESTAVO] [--sizes 1000,5000,20000] [--modules 64] [--opt-level N] [--cores N]

--cores N takes N as "all cores" (the job count and the divisor of the
limit), for a machine shared with others; default: every core. The load
average is printed before and after, since a loaded machine slows the
parallel builds more than the one-process peers.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "bench", "single_file"))
from bench import CLASS_EVERY, generate, timed  # noqa: E402  (the single-file generator and timer)

CORES = os.cpu_count() or 1  # --cores sets it
LLC = "llc-19"
OPT = "opt-19"
# The host's default linker command for Linux, as the build runs it.
LINK = ["clang++"]
LINK_FLAGS = ["-lm", "-lpthread", "-Wl,--allow-multiple-definition"]
OPT_LEVEL = None  # --opt-level sets it


def generate_c(path, functions):
    """The C twin of `generate`: the same constants, globals, structs, functions and main."""
    lines = ["#include <stdio.h>", ""]
    for i in range(functions):
        lines += [f"#define K{i} {i % 11 + 1}", f"int g{i} = {i % 3};", ""]
        if i % CLASS_EVERY == 0:
            lines += [f"struct P{i} {{ int a; int b; }};",
                      f"static int P{i}_total(struct P{i}* self) {{ return self->a + self->b; }}", ""]
        lines += [f"int f{i}(int x) {{", f"    int y = x * {i % 7 + 1} + {i} + K{i};",
                  f"    if (y > {i})", f"        y = y - {i % 13};", f"    g{i} = g{i} + 1;"]
        if i % CLASS_EVERY == 0:
            lines += [f"    struct P{i} p = {{y, g{i}}};", f"    return P{i}_total(&p);"]
        else:
            lines += ["    return y;"]
        lines += ["}", ""]
    lines += ["int main(void) {", "    int total = 0;"]
    lines += [f"    total = total + f{i}({i % 5});" for i in range(0, functions, max(1, functions // 100))]
    lines += ['    printf("total %d\\n", total);', "    return 0;", "}", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def seconds(argv, cwd):
    return timed(argv, cwd)[0]


def fastest(measure, runs):
    """The least of RUNS calls of MEASURE."""
    return min(measure() for _ in range(runs))


def llc_seconds(ll_files, cwd):
    """The IR compiler alone, one process per file, one after the other, as
    the build runs it at OPT_LEVEL (from level 1 on, opt-19 first: the limit
    counts both tools)."""
    total = 0.0
    for ll in ll_files:
        llc_input, flags = ll, []
        if OPT_LEVEL is not None:
            flags = [f"-O{OPT_LEVEL}"]
        if OPT_LEVEL:
            llc_input = ll + ".bench.bc"
            total += seconds([OPT, f"-O{OPT_LEVEL}", "-o", llc_input, ll], cwd)
        total += seconds([LLC, "-filetype=obj", "-relocation-model=pic"] + flags + ["-o", ll + ".bench.o", llc_input], cwd)
    return total


def objects_in(where):
    """The objects a build left under WHERE."""
    found = []
    for top, _, names in os.walk(where):
        found += [os.path.join(top, n) for n in names if n.endswith(".obj")]
    return sorted(found)


def link_seconds(objects, cwd):
    """The link alone, as the build runs it, on OBJECTS: the fastest of 3."""
    out = os.path.join(cwd, "bench_linked")
    return fastest(lambda: seconds(LINK + objects + ["-o", out] + LINK_FLAGS, cwd), 3)


def cold_and_warm(argv, work, name, prepare):
    """The fastest of 3 cold builds (each in a fresh directory WORK/NAME made
    by PREPARE) and of 3 warm builds after the last."""
    def cold():
        where = fresh_dir(work, name)
        prepare(where)
        return seconds(argv, where)
    cold_s = fastest(cold, 3)
    return cold_s, fastest(lambda: seconds(argv, os.path.join(work, name)), 3)


def module_ir(where):
    """The combined IR of each module a build left under WHERE."""
    found = []
    for top, _, names in os.walk(where):
        found += [os.path.join(top, n) for n in names
                  if n.endswith(".ll") and not n.endswith((".stub.ll", ".text.ll"))]
    return sorted(found)


def fresh_dir(work, name):
    where = os.path.join(work, name)
    shutil.rmtree(where, ignore_errors=True)
    os.makedirs(where)
    return where


def bench_single_file(kestavo, kestavo_ir, work, functions, level):
    base = fresh_dir(work, f"single{functions}")
    src = os.path.join(base, "big.py")
    generate(src, functions)
    generate_c(os.path.join(base, "big.c"), functions)

    translate_s = fastest(lambda: seconds([kestavo_ir, src], base), 5)
    clang_s = fastest(lambda: seconds(["clang-19", "-O0", "-c", "-o", "big_c.o", "big.c"], base), 3)
    clang_linked_s = fastest(lambda: seconds(["clang-19", "-O0", "-o", "big_c", "big.c"], base), 3)
    builds = {}
    for jobs in sorted({1, CORES}):
        argv = [kestavo, "--src", "big.py", "--jobs", str(jobs)] + level
        builds[jobs] = cold_and_warm(argv, work, f"single{functions}_j{jobs}", lambda where: shutil.copy(src, where))
    ll_files = module_ir(os.path.join(work, f"single{functions}_j1"))
    llc_s = fastest(lambda: llc_seconds(ll_files, base), 3)
    limit_s = llc_s / CORES
    link_s = link_seconds(objects_in(os.path.join(work, f"single{functions}_j{CORES}")), base)
    floor_s = translate_s + limit_s + link_s

    print(f"single file, {functions} functions ({os.path.getsize(src)} bytes), {CORES} cores")
    print(f"  translate (kestavo-ir)   {translate_s:8.3f} s   {translate_s / llc_s * 100:5.1f}% of llc   (best of 5)")
    print(f"  llc, one process         {llc_s:8.3f} s   limit on {CORES} cores {limit_s:.3f} s   (best of 3)")
    print(f"  clang-19 -O0 -c (C twin) {clang_s:8.3f} s   (best of 3; compiled and linked {clang_linked_s:.3f} s)")
    print(f"  link alone, {CORES}-job objects {link_s:8.3f} s   floor (translate + limit + link) {floor_s:.3f} s"
          f" = {floor_s / limit_s:5.2f}x limit")
    for jobs, (cold_s, warm_s) in builds.items():
        print(f"  build --jobs {jobs:<3} cold  {cold_s:8.3f} s   {cold_s / limit_s:5.2f}x limit"
              f"   {cold_s / clang_s:5.2f}x clang -O0 -c   {cold_s / clang_linked_s:5.2f}x clang -O0 linked")
        print(f"  build --jobs {jobs:<3} warm  {warm_s:8.3f} s   {warm_s / cold_s * 100:5.1f}% of cold")
    sys.stdout.flush()


def generate_project(where, modules, functions):
    """MODULES modules of FUNCTIONS functions each and a main that calls into every one."""
    src = os.path.join(where, "src")
    os.makedirs(src)
    with open(os.path.join(where, "project.kpj"), "w") as f:
        f.write('{"name": "many", "source_dir": "./src", "build_dir": "./.kso_build",'
                ' "linker": {"output": "many"}}\n')
    for m in range(modules):
        write_module(src, m, functions, 0)
    lines = ["import t"] + [f"import m{m}" for m in range(modules)] + ["", "def main() -> t.CInt:", "    total: t.CInt = 0"]
    lines += [f"    total = total + m{m}.g{m}_{functions - 1}({m})" for m in range(modules)]
    lines += ['    printf("total %d\\n", total)', "    return 0", ""]
    with open(os.path.join(src, "main.py"), "w") as f:
        f.write("\n".join(lines))


def write_module(src, m, functions, edit):
    lines = ["import t", ""]
    for i in range(functions):
        lines += [f"def g{m}_{i}(x: t.CInt) -> t.CInt:", f"    y: t.CInt = x * {i % 7 + 1} + {i + edit}",
                  f"    if y > {i}:", f"        y = y - {i % 13}", "    return y", ""]
    with open(os.path.join(src, f"m{m}.py"), "w") as f:
        f.write("\n".join(lines))


def bench_project(kestavo, work, modules, functions, level):
    rows = {}
    for jobs in sorted({1, CORES}):
        argv = [kestavo, "--project", "project.kpj", "--jobs", str(jobs)] + level
        cold_s, warm_s = cold_and_warm(argv, work, f"project_j{jobs}",
                                       lambda where: generate_project(where, modules, functions))
        where = os.path.join(work, f"project_j{jobs}")
        write_module(os.path.join(where, "src"), modules // 2, functions, 1)
        changed_s = seconds(argv, where)
        rows[jobs] = (cold_s, warm_s, changed_s)
    llc_s = llc_seconds(module_ir(os.path.join(work, "project_j1", ".kso_build")), work)
    limit_s = llc_s / CORES
    link_s = link_seconds(objects_in(os.path.join(work, f"project_j{CORES}", ".kso_build")), work)
    floor_s = limit_s + link_s
    print(f"project, {modules} modules of {functions} functions, {CORES} cores")
    print(f"  llc, one process per module, summed {llc_s:8.3f} s   limit on {CORES} cores {limit_s:.3f} s")
    print(f"  link alone {link_s:8.3f} s   floor (limit + link: translation runs beside the compiles)"
          f" {floor_s:.3f} s = {floor_s / limit_s:5.2f}x limit")
    for jobs, (cold_s, warm_s, changed_s) in rows.items():
        print(f"  --jobs {jobs:<3} cold {cold_s:8.3f} s ({cold_s / limit_s:5.2f}x limit)"
              f"   nothing changed {warm_s:7.3f} s ({warm_s / cold_s * 100:5.1f}% of cold)"
              f"   one module changed {changed_s:7.3f} s ({changed_s / cold_s * 100:5.1f}% of cold)")
    sys.stdout.flush()


def main():
    global CORES, OPT_LEVEL
    parser = argparse.ArgumentParser(description="build benchmark")
    parser.add_argument("kestavo", nargs="?", default=os.path.join(ROOT, "build", "kestavo"))
    parser.add_argument("--sizes", default="1000,5000,20000")
    parser.add_argument("--modules", type=int, default=64)
    parser.add_argument("--module-functions", type=int, default=100)
    parser.add_argument("--opt-level", help="passed to every build (absent: the default pipeline)")
    parser.add_argument("--cores", type=int, default=CORES, help="the cores counted as all (default: every core)")
    args = parser.parse_args()
    CORES = max(1, args.cores)
    kestavo = os.path.abspath(args.kestavo)
    kestavo_ir = os.path.join(os.path.dirname(kestavo), "kestavo-ir")
    level = ["--opt-level", args.opt_level] if args.opt_level is not None else []
    OPT_LEVEL = int(args.opt_level) if args.opt_level is not None else None
    work = tempfile.mkdtemp(prefix="kestavo_bench_build_")
    print("load average %.2f %.2f %.2f" % os.getloadavg())
    try:
        for functions in [int(n) for n in args.sizes.split(",") if n]:
            bench_single_file(kestavo, kestavo_ir, work, functions, level)
        if args.modules:
            bench_project(kestavo, work, args.modules, args.module_functions, level)
    finally:
        shutil.rmtree(work)
        print("load average %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
