#!/usr/bin/env bash
# Soaks every level: level-soak of the sanitizer build plays each for FRAMES frames of random,
# right-leaning input through losses, wins, restarts and pauses. Four processes share the
# twenty levels. Fails on a sanitizer report or leak (the process fails), a state that is not
# a number (level-soak fails), or a hang (no end within the time allowed).
#   scripts/soak.sh FRAMES [BUILD_DIR] [SEED]
set -uo pipefail
cd "$(dirname "$0")/.."
FRAMES=${1:-3000}
BUILD=${2:-build-fuzz}
SEED=${3:-1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Generous: a sanitizer build plays about 30,000 frames a second on one core.
LIMIT=$(( 120 + FRAMES * 5 / 1000 ))
mkdir -p "$BUILD/logs"
pids=()
groups=("1-5" "6-10" "11-15" "16-20")
for g in "${groups[@]}"; do
  timeout "$LIMIT" "$BUILD/level-soak" --levels "$g" --frames "$FRAMES" --seed "$SEED" \
    > "$BUILD/logs/soak-$g.json" 2> "$BUILD/logs/soak-$g.err" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}"
  rc=$?
  g=${groups[$i]}
  if [ $rc -ne 0 ]; then
    failed=$((failed + 1))
    [ $rc -eq 124 ] && echo "[soak] levels $g: no end within ${LIMIT}s (hang)"
    echo "[soak] levels $g: FAILED (exit $rc), log $BUILD/logs/soak-$g.err"
    grep -m 5 -E 'ERROR|SUMMARY|runtime error|level-soak' "$BUILD/logs/soak-$g.err" | sed 's/^/[soak]   /'
  fi
  sed 's/^/[soak] /' "$BUILD/logs/soak-$g.json"
done
echo "[soak] $FRAMES frames a level, 20 levels, $failed groups failed"
[ $failed -eq 0 ]
