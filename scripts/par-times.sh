#!/bin/sh
# Writes src/play/ReferenceTimes.inc: the time (frames of play up to the exit) of each level's
# reference replay, tests/replays/level_NN.replay, from which the par times are made.
# Usage: scripts/par-times.sh BUILD_DIR [--check]
# With --check it writes nothing and fails when the file is not what the replays give now.
set -eu
build=${1:-build}
check=${2:-}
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
now=$(echo "$line" | sed 's/, $/,/')
if [ "$check" = "--check" ]; then
  [ "$now" = "$(cat "$out")" ] && exit 0
  echo "the reference times are out of date: run scripts/par-times.sh $build" >&2
  echo "  kept: $(cat "$out")" >&2
  echo "  now:  $now" >&2
  exit 1
fi
echo "$now" > "$out"
echo "wrote $out"
