#!/usr/bin/env bash
# The game driven by the keyboard alone, in a real window under Xvfb: from a fresh save to
# level 1, pause, resume, back through the selector to the menu, the options, a key moved.
# The log names each screen shown and each pause; the options record must hold the new key.
set -euo pipefail
bin=$1
out=$2
rm -rf "$out"
mkdir -p "$out/data"
source "$(dirname "$0")/xvfb.sh"
xpid=
gpid=
trap 'kill $gpid $xpid 2>/dev/null || true' EXIT
start_xvfb "$out"
"$bin" --windowed --data-dir "$out/data" >"$out/stdout.txt" 2>"$out/stderr.txt" &
gpid=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --pid "$gpid" 2>/dev/null | head -n 1 || true)
  [[ -n $win ]] && break
  sleep 0.1
done
[[ -n $win ]] || { echo "no window"; cat "$out/stderr.txt"; exit 1; }
keys() { for k in "$@"; do xdotool key --window "$win" "$k"; sleep 0.35; done; }
# Waits until the log has named a screen N times, so a slow start on a busy machine does not
# eat the pauses below; the check at the end says what went wrong if it never comes.
await() {
  for _ in $(seq 200); do
    (( $(grep -cF "$2" "$out/stderr.txt" || true) >= $1 )) && return
    sleep 0.05
  done
}
await 1 "[screen] main menu"
keys Return                      # Play (a key brings the menu's panel in at once)
await 1 "[screen] level selector"
sleep 0.8
keys Return                      # level 1, the one to play next
await 1 "[screen] play, level 1"
sleep 1.5
keys Escape                      # pause
keys Escape                      # resume
keys Escape Down Right           # pause, then from Resume to Levels
keys Return                      # back to the selector
await 2 "[screen] level selector"
sleep 0.8
keys Escape                      # back to the main menu
await 2 "[screen] main menu"
keys o                           # the options
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return j   # the restart key becomes J
keys Escape
# The options are written when they change: give a slow machine its time before the kill.
for _ in $(seq 100); do grep -qs '"Restart": 74' "$out/data/Options.json" && break; sleep 0.1; done
kill "$gpid"; wait "$gpid" || true
gpid=
grep -o '\[screen\] .*\|\[game\] .*' "$out/stderr.txt" > "$out/screens.txt" || true
expected=$'[screen] main menu\n[screen] level selector\n[screen] play, level 1\n[game] paused level 1\n[game] resumed level 1\n[game] paused level 1\n[screen] level selector\n[screen] main menu'
if [[ $(cat "$out/screens.txt") != "$expected" ]]; then
  echo "the screens went:"; cat "$out/screens.txt"; echo "--- log:"; cat "$out/stderr.txt"; exit 1
fi
grep -q '"Restart": 74' "$out/data/Options.json" || { echo "the key was not moved:"; cat "$out/data/Options.json"; exit 1; }
echo "keyboard: title, level 1, pause, resume, menu, options and a moved key, without the mouse"
