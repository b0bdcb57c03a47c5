#!/usr/bin/env python3
"""Large and hostile inputs: each is generated here, at test time, and
translated with `kestavo --src FILE --phase 1` (read, parse, translate, write
the stub and text; no IR compiler runs, so the peak memory measured is the
compiler's own); a case ending in "_built" is built whole (combined, split,
compiled and linked), its peak read from the compiler's own process while
it runs, since the IR compiler's processes are not the compiler's. Each must
build (exit 0) or fail with a clear message (exit 1, "FILE:LINE:COL: error:
..."), never crash, and a diagnostic never echoes a NUL byte raw. Time is
bounded by the ctest TIMEOUT of each case.

usage: large_inputs.py KESTAVO CASE [--scale F] [--no-memory-bound] [--keep DIR]
       large_inputs.py --list

--scale shrinks every size (the sanitizer build runs the cases at 0.1);
--no-memory-bound skips the peak-memory check (sanitizer memory says
nothing about the compiler's own).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

MIB = 1 << 20


def memory_bound(source_bytes, per_byte):
    return 50 * MIB + per_byte * source_bytes


def functions(count, body_line=""):
    lines = ["import t", ""]
    for i in range(count):
        if body_line:
            lines.append(body_line)
        lines += [f"def f{i}(x: t.CInt) -> t.CInt:", f"    return x + {i % 97}", ""]
    return lines


def main_calling(first_calls):
    return ["def main() -> t.CInt:", f"    return {first_calls}", ""]


# Every case: a function of the scale giving the source bytes, the exit
# status it must end with, what its standard error must match, and the peak
# memory allowed per source byte beyond the first 50 MiB.
def ten_megabytes(scale):
    # A large file of what large files hold: functions, each with a long
    # comment above it.
    count = int(9000 * scale)
    comment = "# " + "commentary " * 100
    return "\n".join(functions(count, comment) + main_calling("f0(1)")).encode()


def long_line(scale):
    # One line of 1 MB: a string literal that long, and an expression of
    # a hundred thousand terms.
    width = int(MIB * scale)
    terms = max(1, width // 10)
    return "\n".join([
        "import t", "",
        "def main() -> t.CInt:",
        "    s: t.CPtr = \"" + "a" * (width // 2) + "\"",
        "    x: t.CInt = " + " + ".join(["1"] * (terms)),
        "    return 0", "",
    ]).encode()


def nested_brackets(scale):
    depth = int(100000 * scale)
    return "\n".join([
        "import t", "",
        "def main() -> t.CInt:",
        "    x: t.CInt = " + "(" * depth + "1" + ")" * depth,
        "    y: t.CInt = " + "[" * depth + "]" * depth,
        "    return 0", "",
    ]).encode()


def many_functions(scale):
    count = int(100000 * scale)
    return "\n".join(functions(count) + main_calling(f"f{count - 1}(1)")).encode()


def wide_call(scale):
    width = int(10000 * scale)
    params = ", ".join(f"a{i}: t.CInt" for i in range(width))
    args = ", ".join(str(i % 10) for i in range(width))
    return "\n".join([
        "import t", "",
        f"def wide({params}) -> t.CInt:",
        f"    return a0 + a{width - 1}", "",
        "def main() -> t.CInt:",
        f"    return wide({args})", "",
    ]).encode()


def invalid_utf8(scale):
    # Bytes that are no UTF-8 in a comment and in a string are kept as they
    # are; in the code they are an error at their place.
    return b"\n".join([
        b"import t", b"",
        b"# \xff\xfe comment \xc3",
        b"def main() -> t.CInt:",
        b"    s: t.CPtr = \"\xc3\x28 \xed\xa0\x80\"",
        b"    x\xff: t.CInt = 1",
        b"    return 0", b"",
    ])


def nul_byte(scale):
    return b"import t\n\ndef main() -> t.CInt:\n    x: t.CInt = 1\x002\n    return 0\n"


# name: (generator, expected exit status, standard error pattern, memory per
# source byte). Every input is held to 20 bytes per source byte, code as
# dense as a hundred thousand small functions or an expression of a hundred
# thousand terms too (about 17 and 13 measured beyond the first 50 MiB).
CASES = {
    "ten_megabytes": (ten_megabytes, 0, None, 20),
    "long_line": (long_line, 0, None, 20),
    "nested_brackets": (nested_brackets, 1, r"^big\.py:4:\d+: error: .*nest", 20),
    "many_functions": (many_functions, 0, None, 20),
    "many_functions_built": (many_functions, 0, None, 20),
    "wide_call": (wide_call, 0, None, 20),
    "invalid_utf8": (invalid_utf8, 1, r"^big\.py:6:6: error: ", 20),
    "nul_byte": (nul_byte, 1, r"^big\.py:4:18: error: NUL byte", 20),
}


def main():
    if sys.argv[1:] == ["--list"]:
        print(" ".join(CASES))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("kestavo")
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--no-memory-bound", action="store_true")
    parser.add_argument("--keep")
    args = parser.parse_args()

    generate, want_status, want_stderr, per_byte = CASES[args.case]
    work = args.keep or tempfile.mkdtemp(prefix=f"kestavo_large_{args.case}_")
    os.makedirs(work, exist_ok=True)
    try:
        source = generate(args.scale)
        with open(os.path.join(work, "big.py"), "wb") as f:
            f.write(source)
        built = args.case.endswith("_built")
        command = [os.path.abspath(args.kestavo), "--src", "big.py"] + ([] if built else ["--phase", "1"])
        with tempfile.TemporaryFile() as out_file, tempfile.TemporaryFile() as err_file:
            proc = subprocess.Popen(command, cwd=work, stdout=out_file, stderr=err_file)
            peak = own_peak_while_running(proc) if built else None
            proc.wait()
            out_file.seek(0)
            err_file.seek(0)
            out, err = out_file.read(), err_file.read()
        if peak is None:
            peak = resource_peak()
        problems = []
        if proc.returncode < 0:
            problems.append(f"ended by signal {-proc.returncode}")
        elif proc.returncode != want_status:
            problems.append(f"exit status {proc.returncode}, expected {want_status}")
        if b"\0" in err or b"\0" in out:
            problems.append("a NUL byte was echoed raw")
        text = err.decode(errors="replace")
        if want_stderr and not re.search(want_stderr, text, re.M):
            problems.append(f"standard error does not match {want_stderr!r}")
        if want_status == 0 and "error:" in text:
            problems.append("an error was reported")
        bound = memory_bound(len(source), per_byte)
        print(f"{args.case}: {len(source)} source bytes, exit {proc.returncode}, peak {peak / MIB:.1f} MiB "
              f"(bound {bound / MIB:.1f} MiB)")
        if not args.no_memory_bound and peak == 0:
            problems.append("no peak memory could be read")
        if not args.no_memory_bound and peak > bound:
            problems.append(f"peak memory {peak / MIB:.1f} MiB above {bound / MIB:.1f} MiB")
        if problems:
            sys.stdout.write(out.decode(errors="replace")[-3000:])
            sys.stdout.write(text[-3000:])
            for problem in problems:
                print(f"FAIL: {problem}")
            return 1
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def own_peak_while_running(proc):
    """The largest VmHWM of the process itself (not its children), read until
    it ends: the high-water mark only grows, so the last reading holds."""
    import time
    peak = 0
    while proc.poll() is None:
        try:
            with open(f"/proc/{proc.pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]) * 1024)
        except (OSError, ValueError):
            pass
        time.sleep(0.01)
    return peak


def resource_peak():
    """Peak resident bytes of the largest child waited for (the compiler)."""
    import resource
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024


if __name__ == "__main__":
    sys.exit(main())
