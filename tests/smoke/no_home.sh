#!/usr/bin/env bash
# Without HOME and XDG_DATA_HOME (or with unusable ones) the game plays without saving and says
# so; it never reads, moves or writes records in the folder it was started from, nor in /.
set -euo pipefail
bin=$1
out=$2
rm -rf "$out"
for xdg in unset / relative; do
  here="$out/$xdg-cwd"
  mkdir -p "$here"
  printf 'broken' >"$here/Quillet.json"
  env=(env -u HOME -u XDG_DATA_HOME SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  [[ $xdg == unset ]] || env+=(XDG_DATA_HOME="$xdg")
  (cd "$here" && "${env[@]}" "$bin" --headless --frames 30 >/dev/null 2>"$out/$xdg.log")
  grep -q '^\[storage\] no usable data folder' "$out/$xdg.log" || { echo "XDG_DATA_HOME $xdg: not said"; cat "$out/$xdg.log"; exit 1; }
  [[ $(ls -A "$here") == Quillet.json && $(cat "$here/Quillet.json") == broken ]] ||
    { echo "XDG_DATA_HOME $xdg: the current folder was touched:"; ls -la "$here"; exit 1; }
done
[[ ! -e /quillet ]] || { echo "/quillet exists"; exit 1; }
echo "no home: played without saving, said so, touched nothing"
