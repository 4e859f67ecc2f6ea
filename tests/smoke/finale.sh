#!/usr/bin/env bash
# The end of the game, start to finish, headless on the fixed clock: a save at level 20, the
# keys of finale.keys through the main menu and the selector into level 20, level 20 played by
# its replay, the finale, and back through the menu to the selector. The log must name the
# screens in that order, the save must then hold level 21, and the selector must show its
# "all complete" frame, as tests/smoke/finale/selector.png in the build shows.
set -euo pipefail
bin=$1
src=$2
out=$3
replay=$src/tests/replays/level_20.replay
rm -rf "$out"
mkdir -p "$out/data"
printf '{"currentLevel": 20, "score": [%s]}\n' "$(printf '100,%.0s' {1..19})0" >"$out/data/Quillet.json"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$bin" --headless --frames 20000 --data-dir "$out/data" --keys "$src/tests/smoke/finale.keys" --replay "$replay" \
  --trace "$out/walk.trace" --screenshot "$out/selector.png" >"$out/stdout.txt" 2>"$out/stderr.txt" \
  || { echo "quillet failed:"; cat "$out/stderr.txt"; exit 1; }

grep -o '^\[screen\] .*\|^\[selector\] frame [0-9]* ([a-z ]*)' "$out/stderr.txt" >"$out/screens.txt" || true
expected=$'[screen] main menu\n[screen] level selector\n[selector] frame 2 (levels to play)\n[screen] play, level 20\n[screen] finale\n[screen] main menu\n[screen] level selector\n[selector] frame 1 (all complete)'
if [[ $(cat "$out/screens.txt") != "$expected" ]]; then
  echo "the screens went:"; cat "$out/screens.txt"; echo "--- log:"; cat "$out/stderr.txt"; exit 1
fi
grep -Eq '"currentLevel": *21[,}[:space:]]' "$out/data/Quillet.json" \
  || { echo "the save does not hold level 21:"; cat "$out/data/Quillet.json"; exit 1; }
[[ $(stat -c %s "$out/selector.png" 2>/dev/null || echo 0) -gt 8000 ]] \
  || { echo "no real screenshot of the selector at $out/selector.png"; exit 1; }

# Reached through the menus, the level plays exactly the game the replay plays on its own.
"$bin" --headless --replay "$replay" --trace "$out/direct.trace" >/dev/null 2>"$out/direct-stderr.txt" \
  || { echo "the replay alone failed:"; cat "$out/direct-stderr.txt"; exit 1; }
hashes() { grep -o '"hash":"[0-9a-f]*"' "$1"; }
frames=$(hashes "$out/direct.trace" | wc -l)
if ! cmp -s <(hashes "$out/direct.trace") <(hashes "$out/walk.trace" | head -n "$frames"); then
  echo "level 20 reached through the menus did not play as its replay alone:"
  diff <(hashes "$out/direct.trace") <(hashes "$out/walk.trace" | head -n "$frames") | head -n 5
  exit 1
fi
echo "finale: menu, selector, level 20 by its replay ($frames frames), finale, level 21 saved, selector all complete"
