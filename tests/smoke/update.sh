#!/usr/bin/env bash
# Start-up against a configuration service on 127.0.0.1, in a real window under Xvfb, keys
# only: an optional update offer asks over the title and Cancel reaches the menu; a required
# one asks with Update and Quit, never a black window, and Quit ends the game; a malformed
# offer goes straight to the menu. The log says which screens showed.
set -euo pipefail
bin=$1
server=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
xpid=
spid=
gpid=
trap 'kill $gpid $spid $xpid 2>/dev/null || true' EXIT
start_xvfb "$out"

config() { # $1: the "latest" member for this game's version on the GOOGLE channel
  cat >"$out/config.json" <<JSON
{"apps": {"com.quillet.game": {"versions": {"1.0.0": {"GOOGLE": {"status": "online", "adpriority": [], $1}}}}}}
JSON
}

# Runs the game against the service with the keys given, then waits for what should follow
# (`menu`: the main menu shows; `quit`: the game ends; `-`: nothing, a pause); a slow machine
# only waits longer. Leaves its log in $out/$name.log.
run() {
  local name=$1 until=$2; shift 2
  "$server" --config "$out/config.json" --port 0 >"$out/server.txt" 2>&1 &
  spid=$!
  local port=
  for _ in $(seq 50); do port=$(head -n 1 "$out/server.txt" 2>/dev/null | grep -o '[0-9]\+$' || true); [[ -n $port ]] && break; sleep 0.1; done
  [[ -n $port ]] || { echo "no config server"; cat "$out/server.txt"; exit 1; }
  mkdir -p "$out/$name-data"
  "$bin" --windowed --server "http://127.0.0.1:$port" --data-dir "$out/$name-data" >/dev/null 2>"$out/$name.log" &
  gpid=$!
  local win=
  for _ in $(seq 100); do win=$(xdotool search --pid "$gpid" 2>/dev/null | head -n 1 || true); [[ -n $win ]] && break; sleep 0.1; done
  [[ -n $win ]] || { echo "$name: no window"; cat "$out/$name.log"; exit 1; }
  # The offer (or, without one, the menu) has shown before any key goes to it.
  for _ in $(seq 150); do grep -q '^\[dialog\]\|^\[screen\]' "$out/$name.log" && break; sleep 0.1; done
  sleep 0.5
  for k in "$@"; do xdotool key --window "$win" "$k"; sleep 0.4; done
  case $until in
    menu) for _ in $(seq 100); do grep -q '^\[screen\] main menu' "$out/$name.log" && break; sleep 0.1; done ;;
    quit) for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done ;;
    *) sleep 1.5 ;;
  esac
  # A game that quit by itself is over; one still running is ended here.
  if kill -0 "$gpid" 2>/dev/null; then echo running >"$out/$name.state"; kill "$gpid"; else echo quit >"$out/$name.state"; fi
  wait "$gpid" 2>/dev/null || true
  gpid=
  kill "$spid" 2>/dev/null || true
  wait "$spid" 2>/dev/null || true
  spid=
}

fail() { echo "$1"; cat "$out/$2.log"; exit 1; }

config '"latest": {"version": "2.0.0", "desc": "New levels.", "url": "https://example.org/quillet"}'
run optional menu Right Right Return
grep -q '^\[dialog\] New version available:2.0.0' "$out/optional.log" || fail "optional: no offer" optional
grep -q '\[screen\] main menu' "$out/optional.log" || fail "optional: Cancel did not reach the menu" optional

# Keys pressed without looking never open the link: Enter and Escape both answer Cancel.
for key in Return Escape; do
  run "blind-$key" menu "$key"
  grep -q '\[screen\] main menu' "$out/blind-$key.log" || fail "optional: $key did not reach the menu" "blind-$key"
  grep -q 'opening https' "$out/blind-$key.log" && fail "optional: $key opened the link" "blind-$key"
done

config '"latest": {"version": "3.0.0", "url": "https://example.org/quillet", "required": "true"}'
run required -
grep -q '^\[dialog\] New version available:3.0.0' "$out/required.log" || fail "required: no offer" required
grep -q '\[screen\] main menu' "$out/required.log" && fail "required: the game started without the update" required
[[ $(cat "$out/required.state") == running ]] || fail "required: the game ended by itself" required
run required-quit quit Right Right Return
[[ $(cat "$out/required-quit.state") == quit ]] || fail "required: Quit did not end the game" required-quit
run required-escape quit Escape
[[ $(cat "$out/required-escape.state") == quit ]] || fail "required: Escape did not quit" required-escape
grep -q 'opening https' "$out/required-escape.log" && fail "required: Escape opened the link" required-escape

config '"latest": "soon"'
run malformed menu
grep -q '\[screen\] main menu' "$out/malformed.log" || fail "malformed: no menu" malformed
echo "update: an optional offer asks and Cancel, Enter or Escape plays on; a required one asks and Quit or Escape ends; a malformed one is ignored"
