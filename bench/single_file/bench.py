#!/usr/bin/env python3
"""Single-file build benchmark.

Generates one source file with thousands of functions, builds it with
`kestavo --src`, and reports where the time goes: translating (the compiler
alone, phase 1: read, parse, translate, write the stub and text), the IR
compiler and the linker (each run again by itself on the files the full
build left), plus the compiler's peak memory. The figure to watch is the
ratio of translation time to IR-compiler time, both measured in this run.

usage: bench.py [KESTAVO] [FUNCTIONS]   (defaults: build/kestavo, 5000)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLASS_EVERY = 10  # one function in this many has a class of its own


def generate(path, functions):
    """FUNCTIONS functions, each with its own CDefine constant and module
    variable, every tenth building an object of its own class and calling
    its method, so that lookups of functions, globals, constants, classes
    and methods all grow with the module."""
    lines = ["import t", ""]
    for i in range(functions):
        lines += [f"K{i}: t.CDefine = {i % 11 + 1}", f"g{i}: t.CInt = {i % 3}", ""]
        if i % CLASS_EVERY == 0:
            lines += [
                f"class P{i}(Object):",
                "    a: t.CInt = 0",
                "    b: t.CInt = 0",
                "",
                "    def __init__(self, a: t.CInt, b: t.CInt):",
                "        self.a = a",
                "        self.b = b",
                "",
                "    def total(self) -> t.CInt:",
                "        return self.a + self.b",
                "",
            ]
        lines += [
            f"def f{i}(x: t.CInt) -> t.CInt:",
            f"    global g{i}",
            f"    y: t.CInt = x * {i % 7 + 1} + {i} + K{i}",
            f"    if y > {i}:",
            f"        y = y - {i % 13}",
            f"    g{i} = g{i} + 1",
        ]
        if i % CLASS_EVERY == 0:
            lines += [f"    p = P{i}(y, g{i})", "    return p.total()", ""]
        else:
            lines += ["    return y", ""]
    lines += ["def main() -> t.CInt:", "    total: t.CInt = 0"]
    lines += [f"    total = total + f{i}({i % 5})" for i in range(0, functions, max(1, functions // 100))]
    lines += ['    printf("total %d\\n", total)', "    return 0", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def timed(argv, cwd):
    """Runs argv; returns (seconds, peak RSS in KiB, stdout)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"failed ({proc.returncode}): {' '.join(argv)}\n{out.decode(errors='replace')[-2000:]}")
    return elapsed, usage.ru_maxrss, out.decode(errors="replace")


def main():
    kestavo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "kestavo"))
    functions = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    work = tempfile.mkdtemp(prefix="kestavo_bench_")
    try:
        src = os.path.join(work, "big.py")
        generate(src, functions)

        translate_s, peak_kib, _ = timed([kestavo, "--src", src, "--phase", "1"], work)
        for name in os.listdir(work):
            if name != "big.py":
                os.remove(os.path.join(work, name))
        total_s, _, _ = timed([kestavo, "--src", src], work)

        # The full build's tools, run again one by one on what it left.
        ll = next(n for n in os.listdir(work) if n.endswith(".ll") and not n.endswith((".stub.ll", ".text.ll")))
        obj = next(n for n in os.listdir(work) if n.endswith(".obj"))
        llc = resolve_llc()
        llc_s, _, _ = timed([llc, "-filetype=obj", "-relocation-model=pic", "-o", obj, ll], work)
        link_s, _, _ = timed(["clang++", obj, "-o", "big", "-lm", "-lpthread",
                              "-Wl,--allow-multiple-definition"], work)
        run_s, _, run_out = timed([os.path.join(work, "big")], work)

        size = os.path.getsize(src)
        print(f"source: {functions} functions, {size} bytes; IR: {os.path.getsize(os.path.join(work, ll))} bytes")
        print(f"translate (compiler, phase 1): {translate_s:8.3f} s   peak memory {peak_kib / 1024:.1f} MiB")
        print(f"IR compiler ({llc}):{' ' * max(1, 13 - len(llc))}{llc_s:8.3f} s")
        print(f"linker (clang++):              {link_s:8.3f} s")
        print(f"whole build (kestavo --src):   {total_s:8.3f} s")
        print(f"translate / IR compiler:       {translate_s / llc_s:8.3f}")
        print(f"program output: {run_out.strip()}")
    finally:
        shutil.rmtree(work)


def resolve_llc():
    for name in ["llc"] + [f"llc-{n}" for n in range(40, 16, -1)]:
        try:
            out = subprocess.run([name, "--version"], capture_output=True, text=True).stdout
        except OSError:
            continue
        m = re.search(r"LLVM version (\d+)", out)
        if m and int(m.group(1)) >= 17:
            return name
    sys.exit("no LLVM 17+ llc found")


if __name__ == "__main__":
    main()
