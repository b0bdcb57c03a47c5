#!/bin/sh
# wine_prefix.sh PREFIX SKIP_FILE: prepares the wine prefix the Windows lane
# runs in. When the lane's tools are missing, SKIP_FILE receives the reason
# and every Windows case reports itself skipped with it (never passed).
prefix="$1"
skip="$2"
rm -f "$skip"
missing=""
command -v wine >/dev/null 2>&1 || missing="wine"
command -v x86_64-w64-mingw32-gcc >/dev/null 2>&1 || missing="$missing mingw-w64"
if [ -n "$missing" ]; then
  echo "the Windows lane needs:$missing (scripts/setup installs them: mingw-w64 and wine64 or wine)" | tee "$skip"
  exit 77
fi
mkdir -p "$prefix"
if ! WINEPREFIX="$prefix" WINEDEBUG=-all wineboot -i >/dev/null 2>&1; then
  echo "wineboot could not prepare the wine prefix $prefix" | tee "$skip"
  exit 77
fi
