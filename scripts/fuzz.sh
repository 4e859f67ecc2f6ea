#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzzing build for SECONDS each, all at once, and fails on
# any crash, leak, timeout or running out of memory. Inputs that failed are copied into
# tests/fuzz/regressions/<input>/, which every build replays (ctest -L fuzz): commit them
# with the fix.
#   scripts/fuzz.sh SECONDS [BUILD_DIR] [input ...]     (inputs: save level replay ...)
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
BUILD=${2:-build-fuzz}
shift $(( $# > 2 ? 2 : $# ))
SRC=$PWD
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leaks are failures; a report names the input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

inputs=("$@")
if [ ${#inputs[@]} -eq 0 ]; then
  for bin in "$BUILD"/fuzz/fuzz_*; do inputs+=("$(basename "$bin" | sed 's/^fuzz_//')"); done
fi

# The shipped files each target starts from, besides tests/fuzz/seeds/<input>/.
seeds() {
  case "$1" in
    level)
      mkdir -p "$BUILD/seeds/level"
      for n in $(seq -w 1 20); do
        { printf '%s' "$n"; cat "$SRC/assets/levels/level_$n.tmj"; } > "$BUILD/seeds/level/level_$n"
      done
      echo "$BUILD/seeds/level" ;;
    replay|route) echo "$SRC/tests/replays" ;;
    config) echo "$SRC/tools/config-server" ;;
    descriptor) mkdir -p "$BUILD/seeds/descriptor"; cp "$SRC/assets/application.xml" "$BUILD/seeds/descriptor/"
      echo "$BUILD/seeds/descriptor" ;;
    settings) mkdir -p "$BUILD/seeds/settings"; cp "$SRC/assets/settings.json" "$BUILD/seeds/settings/"
      echo "$BUILD/seeds/settings" ;;
  esac
  [ -d "$SRC/tests/fuzz/seeds/$1" ] && echo "$SRC/tests/fuzz/seeds/$1"
}

run_one() {
  local input=$1 bin="$BUILD/fuzz/fuzz_$1"
  local corpus="$BUILD/corpus/$input" artifacts="$BUILD/artifacts/$input" log="$BUILD/logs/$input.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  rm -f "$artifacts"/*
  local dirs=("$corpus" "$SRC/tests/fuzz/regressions/$input")
  while read -r d; do [ -n "$d" ] && dirs+=("$d"); done < <(seeds "$input")
  local dict=()
  case "$input" in save|level|config|settings) dict=(-dict="$SRC/tests/fuzz/dicts/json.dict") ;; esac
  "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2560 -max_len=1048576 "${dict[@]}" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" > "$log" 2>&1
  local rc=$?
  local execs
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ $rc -ne 0 ]; then
    mkdir -p "$SRC/tests/fuzz/regressions/$input"
    cp "$artifacts"/* "$SRC/tests/fuzz/regressions/$input/" 2>/dev/null
    echo "[fuzz] $input: FAILED (exit $rc) after ${execs:-?} runs; input kept in tests/fuzz/regressions/$input/, log $log"
    grep -m 3 -E 'ERROR|SUMMARY|runtime error' "$log" | sed 's/^/[fuzz]   /'
    return 1
  fi
  echo "[fuzz] $input: ${execs:-?} runs in ${SECONDS_EACH}s, corpus $(ls "$corpus" | wc -l) files, no finding"
}

pids=()
for input in "${inputs[@]}"; do
  [ -x "$BUILD/fuzz/fuzz_$input" ] || { echo "[fuzz] no target fuzz_$input in $BUILD/fuzz" >&2; exit 1; }
  run_one "$input" & pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
n=${#inputs[@]}
echo "[fuzz] $n targets, $failed with findings"
[ $failed -eq 0 ]
