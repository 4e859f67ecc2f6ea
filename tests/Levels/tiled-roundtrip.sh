#!/usr/bin/env bash
# Every level map is exactly what Debian's Tiled writes: opened and saved again without a
# change, each comes back byte for byte. Skipped (exit 77) where Tiled is not installed.
set -euo pipefail
src=$1 work=$2
command -v tiled >/dev/null || { echo "tiled is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_RUNTIME_DIR=$work
status=0
for map in "$src"/assets/levels/level_*.tmj; do
  out=$work/$(basename "$map")
  tiled --export-map json "$map" "$out" >/dev/null 2>&1 || { echo "tiled cannot read $map"; status=1; continue; }
  cmp -s "$map" "$out" || { echo "$map changes when Tiled saves it"; diff "$map" "$out" | head -5; status=1; }
done
exit $status
