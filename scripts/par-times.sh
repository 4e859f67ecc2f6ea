#!/bin/sh
# Writes src/play/ReferenceTimes.inc: the time (frames of play up to the exit) of each level's
# reference replay, tests/replays/level_NN.replay, from which the par times are made.
# Usage: scripts/par-times.sh BUILD_DIR
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/src/play/ReferenceTimes.inc
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
line=""
for n in $(seq -w 1 20); do
  t=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/quillet" --headless \
        --replay "$here/tests/replays/level_$n.replay" --data-dir "$data/$n" 2>/dev/null |
      sed -n 's/.*"status":"win".*"timeFrames":\([0-9]*\).*/\1/p')
  [ -n "$t" ] || { echo "level $n: its replay does not win" >&2; exit 1; }
  line="$line$t, "
done
echo "$line" | sed 's/, $/,/' > "$out"
echo "wrote $out"
