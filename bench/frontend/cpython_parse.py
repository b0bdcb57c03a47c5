"""Times CPython's own parser over the files named in a list file.

Usage: python3 cpython_parse.py LIST_FILE
LIST_FILE holds one path per line. Every file is read into memory first, so
only ast.parse is timed. Prints one line:
    cpython_seconds=S files=N failures=F
where failures counts the files ast.parse rejected (their time is included).
"""

import ast
import sys
import time
import warnings


def main() -> int:
    with open(sys.argv[1], encoding="utf-8", errors="surrogateescape") as listing:
        paths = [line.rstrip("\n") for line in listing if line.strip()]
    sources = []
    for path in paths:
        with open(path, "rb") as f:
            sources.append(f.read())
    warnings.simplefilter("ignore")
    failures = 0
    start = time.perf_counter()
    for source in sources:
        try:
            ast.parse(source)
        except (SyntaxError, ValueError, MemoryError, RecursionError):
            failures += 1
    seconds = time.perf_counter() - start
    print(f"cpython_seconds={seconds:.6f} files={len(sources)} failures={failures}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
