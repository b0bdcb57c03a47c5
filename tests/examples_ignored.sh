#!/usr/bin/env bash
# The README builds examples from the repository root, and each leaves its
# executable there, named after the source: every one must be in .gitignore
# so that `git status` stays clean; a project example leaves its build tree.
# Skipped (77) outside a git checkout.
root="$1"
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || exit 77
status=0
for src in "$root"/examples/*.py; do
  exe="$(basename "$src" .py)"
  if ! git -C "$root" check-ignore -q --no-index "$exe"; then
    echo "/$exe (left by scripts/kestavo --src examples/$exe.py) is missing from .gitignore"
    status=1
  fi
done
# A project example leaves its build tree beside its project file.
for kpj in "$root"/examples/*/project.kpj; do
  [ -e "$kpj" ] || continue
  tree="examples/$(basename "$(dirname "$kpj")")/.kso_build/output/app"
  if ! git -C "$root" check-ignore -q --no-index "$tree"; then
    echo "$(dirname "$tree") (left by scripts/kestavo --project ${kpj#"$root"/}) is missing from .gitignore"
    status=1
  fi
done
exit $status
