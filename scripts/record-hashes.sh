#!/usr/bin/env bash
# Records the per-frame state hashes of replays (all, or those named) into tests/replays/hashes,
# for a commit that changes a level on purpose. Usage: scripts/record-hashes.sh [BUILD] [REPLAY...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
replays=("$@")
[ ${#replays[@]} -gt 0 ] || mapfile -t replays < <(ls tests/replays/level_*.replay tests/replays/series/level_*.replay)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for r in "${replays[@]}"; do
  name=$(basename "$r" .replay)
  [[ $r == */series/* ]] && name=series_$name
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/quillet" --headless --replay "$r" --trace "$tmp/t" \
    --data-dir "$tmp/data" >/dev/null 2>&1
  grep -o '"hash":"[0-9a-f]*"' "$tmp/t" | cut -d'"' -f4 > "tests/replays/hashes/$name.hashes"
  rm -rf "$tmp/data"
  echo "$name: $(wc -l < "tests/replays/hashes/$name.hashes") frames"
done
