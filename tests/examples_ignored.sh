#!/usr/bin/env bash
# The README builds examples from the repository root, and each leaves its
# executable there, named after the source (NAME, or NAME.exe built for
# Windows); a project example leaves its build tree beside its project file.
# Every one must be in .gitignore so that `git status` stays clean. Skipped
# (77) outside a git checkout.
root="$1"
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || exit 77
status=0
ignored() {
  git -C "$root" check-ignore -q --no-index "$1" || { echo "$1 ($2) is missing from .gitignore"; status=1; }
}
for src in "$root"/examples/*.py; do
  name="$(basename "$src" .py)"
  ignored "$name" "left by scripts/kestavo --src examples/$name.py"
  ignored "$name.exe" "left by scripts/kestavo --src examples/$name.py --target x86_64-pc-windows-msvc"
done
for kpj in "$root"/examples/*/project.kpj; do
  [ -e "$kpj" ] || continue
  dir="examples/$(basename "$(dirname "$kpj")")"
  ignored "$dir/.kso_build/output/app" "left by scripts/kestavo --project $dir/project.kpj"
done
exit $status
