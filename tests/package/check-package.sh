#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR
# Makes the Debian package from this build tree (no second build), then checks what a user
# gets: the file list, lintian, the AppStream metadata, and the game run from an unpacked copy
# that cannot see either tree.
set -euo pipefail
build=$1
source=$2
work=$build/package-check
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/quillet_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one quillet_<version>_<arch>.deb in $work"
deb=${debs[0]}
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; s|/$||' | grep -v '^$' >"$work/files"
outside=$(grep -v '^usr\(/\|$\)' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
expected=(
  usr/games/quillet
  usr/share/applications/quillet.desktop
  usr/share/metainfo/com.quillet.game.metainfo.xml
  usr/share/man/man6/quillet.6.gz
  usr/share/doc/quillet/copyright
  usr/share/doc/quillet/changelog.gz
  usr/share/icons/hicolor/scalable/apps/quillet.svg
  usr/share/quillet/application.xml
  usr/share/quillet/settings.json
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/quillet.png")
done
for f in "$source"/assets/levels/*.tmj "$source"/assets/fonts/*.ttf; do
  expected+=("usr/share/quillet/${f#"$source"/assets/}")
done
for f in "$build"/assets/sounds/*; do
  expected+=("usr/share/quillet/sounds/$(basename "$f")")
done
missing=0
for f in "${expected[@]}"; do
  grep -qxF "$f" "$work/files" || { echo "package: missing $f" >&2; missing=1; }
done
[ $missing -eq 0 ] || fail "files are missing"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
  lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
else
  echo "package: lintian is not installed, not run (scripts/install-deps.sh installs it)"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/games/quillet
for tree in "$source" "$build"; do
  if grep -qaF "$tree" "$game"; then fail "the packaged binary carries the path $tree"; fi
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/com.quillet.game.metainfo.xml" || fail "metainfo is not valid"
fi

# Run with nothing pointing into the trees: the game has only its prefix to go by.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=$work/home XDG_DATA_HOME=$work/home/data
unset QUILLET_ASSETS QUILLET_SOUND_DIR XDG_CACHE_HOME
"$game" --version
"$game" --check-assets || fail "--check-assets from the unpacked package failed"
summary=$("$game" --headless --replay "$source/tests/replays/level_01.replay" --data-dir "$work/data")
echo "$summary" | tail -1
echo "$summary" | grep -q '"status":"win"' || fail "the replay of level 1 did not win from the unpacked package"
echo "package: ok"
