#!/usr/bin/env bash
# Every level map made by a script in tools/levelgen is exactly what that script writes today:
# a map edited by hand, or a script changed without writing its map again, fails here.
# The scripts run on a copy, so the tree is never written.
set -euo pipefail
python=$1
src=$2
work=$3
rm -rf "$work"
mkdir -p "$work/tools" "$work/assets"
cp -r "$src/tools/levelgen" "$work/tools/"
cp -r "$src/assets/levels" "$work/assets/"
cd "$work"
status=0
for script in tools/levelgen/level*.py; do
  "$python" "$script" >/dev/null 2>"$work/err.txt" || { echo "$script failed:"; cat "$work/err.txt"; status=1; }
done
checked=0
for map in assets/levels/*.tmj; do
  if ! cmp -s "$map" "$src/$map"; then
    echo "$map differs from what its script writes:"
    diff <(tr ',' '\n' <"$src/$map") <(tr ',' '\n' <"$map") | head -n 8
    status=1
  fi
  checked=$((checked + 1))
done
[[ $status == 0 ]] && echo "maps from scripts: every script ran, all $checked maps as they stand"
exit $status
