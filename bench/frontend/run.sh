#!/usr/bin/env bash
# Builds the front-end benchmark in Release and runs it: our lexer and parser
# against CPython's ast.parse over the installed Python standard library (or
# over the directory of .py files given as the argument).
# The build directory is build-bench/ unless KESTAVO_BENCH_BUILD names another.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${KESTAVO_BENCH_BUILD:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTAVO_TESTS=OFF >&2
ninja -C "$build" bench_frontend >&2
exec "$build/bench_frontend" "$@"
