#!/usr/bin/env bash
# The README's project command, run as a newcomer would from the root of a
# fresh copy: examples/project and lib/ copied with their layout into a
# temporary directory, built and run with `--project
# examples/project/project.kpj --run`; the program must print the README's
# three lines and exit 0.
set -u
compiler="$1" root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/examples"
cp -R "$root/examples/project" "$work/examples/project"
rm -rf "$work/examples/project/.kso_build"
cp -R "$root/lib" "$work/lib"
(cd "$work" && "$compiler" --project examples/project/project.kpj --run) >"$work/log" 2>&1
status=$?
expected="rect     4 sides, area 12
triangle 3 sides, area 15
3 areas, total 37
[run] 退出码: 0"
got="$(sed -n '/^\[run\] 执行/,/^\[run\] 退出码/p' "$work/log" | tail -n +2)"
if [ "$status" -ne 0 ] || [ "$got" != "$expected" ]; then
  echo "examples/project: exit $status, run output:"; echo "$got"; tail -n 30 "$work/log"
  exit 1
fi
