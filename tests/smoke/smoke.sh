#!/usr/bin/env bash
# Starts the game in a window under Xvfb, lets it run four seconds of frames, and checks that
# it exits cleanly and that the last frame shown is a real picture (a blank frame compresses
# to almost nothing).
set -euo pipefail
bin=$1
out=$2
rm -rf "$out"
mkdir -p "$out/data"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  "$bin" --windowed --frames 120 --data-dir "$out/data" --screenshot "$out/screen.png" \
  >"$out/stdout.txt" 2>"$out/stderr.txt" || { echo "quillet failed:"; cat "$out/stderr.txt"; exit 1; }
[ -s "$out/screen.png" ] || { echo "no screenshot written"; cat "$out/stderr.txt"; exit 1; }
size=$(stat -c %s "$out/screen.png")
[ "$size" -gt 8000 ] || { echo "screenshot looks blank ($size bytes)"; exit 1; }
echo "smoke: window ran 120 frames, screenshot $size bytes at $out/screen.png"
