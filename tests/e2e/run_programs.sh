#!/usr/bin/env bash
# End-to-end runner: builds every tests/programs/NAME.py with `kestavo --src`
# in a fresh temporary directory, runs the executable directly and compares
# its standard output with NAME.expect and its exit code with the
# "# exit: N" first line of the source. Ends with "N passed, N failed".
set -u
compiler="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
programs="$(cd "$2" && pwd)"
pass=0 fail=0
for src in "$programs"/*.py; do
  [ -e "$src" ] || continue
  name="$(basename "$src" .py)"
  want_exit="$(sed -n '1s/^# exit: *\([0-9]*\).*/\1/p' "$src")"
  want_exit="${want_exit:-0}"
  work="$(mktemp -d)"
  if ! (cd "$work" && "$compiler" --src "$src" >"$work/build.log" 2>&1) || [ ! -x "$work/$name" ]; then
    echo "FAIL $name: build failed"; tail -n 20 "$work/build.log"
    fail=$((fail + 1)); rm -rf "$work"; continue
  fi
  (cd "$work" && "./$name" >"$work/out" 2>&1 </dev/null)
  got_exit=$?
  if [ "$got_exit" != "$want_exit" ]; then
    echo "FAIL $name: exit $got_exit, expected $want_exit"; fail=$((fail + 1))
  elif ! diff -u "$programs/$name.expect" "$work/out" >"$work/diff" 2>&1; then
    echo "FAIL $name: output differs"; cat "$work/diff"; fail=$((fail + 1))
  else
    pass=$((pass + 1))
  fi
  rm -rf "$work"
done
echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
