#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR
# Builds the Debian packages as a packager does (dpkg-buildpackage in a clean copy of the
# checkout, without its test suite, which this build tree runs anyway), then checks what a user
# gets: the two packages and their fields, their file lists, lintian, the AppStream metadata,
# the desktop entry, the manual page, and the game run from a copy of /usr that can see neither
# tree. Needs neither root nor the network.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$build/package-check
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
JOBS=$jobs bash "$source/scripts/make-deb.sh" "$work/debs" nocheck >/dev/null || fail "the packages did not build"
game_deb=$work/debs/quillet_${version}_${arch}.deb
data_deb=$work/debs/quillet-data_${version}_all.deb
for deb in "$game_deb" "$data_deb"; do
  [ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/debs")"
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
done

# The fields: the game depends on its data of the very same version and on the fonts it draws
# with; the data is one package for every architecture.
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$game_deb" Architecture)" = "$arch" ] || fail "quillet is not for $arch"
[ "$(field "$data_deb" Architecture)" = all ] || fail "quillet-data is not architecture all"
[ "$(field "$data_deb" Multi-Arch)" = foreign ] || fail "quillet-data is not Multi-Arch: foreign"
depends=$(field "$game_deb" Depends)
for want in "quillet-data (= $version)" "fonts-quicksand" "fonts-droid-fallback | fonts-noto-cjk" "libsdl2-mixer-2.0-0" "libcurl4"; do
  grep -qF "$want" <<<"$depends" || fail "quillet does not depend on $want: $depends"
done
for deb in "$game_deb" "$data_deb"; do
  [ -n "$(field "$deb" Homepage)" ] || fail "$(basename "$deb") has no Homepage"
done

# The file lists, exactly: nothing missing, nothing more, no directory left empty, no font.
listing() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./||'; }
check_files() { # $1: deb, $2: file of the expected files
  local name
  name=$(basename "$1")
  listing "$1" | grep -v '/$' | grep -v '^$' | sort >"$work/$name.files"
  sort -o "$2" "$2"
  local missing extra
  missing=$(comm -23 "$2" "$work/$name.files")
  extra=$(comm -13 "$2" "$work/$name.files")
  [ -z "$missing" ] || fail "$name lacks: $missing"
  [ -z "$extra" ] || fail "$name has files it should not: $extra"
  local dirs
  listing "$1" | grep '/$' | sed 's|/$||' | grep -v '^$' | while read -r dir; do
    listing "$1" | grep -q "^$dir/." || echo "$dir"
  done >"$work/$name.empty"
  [ ! -s "$work/$name.empty" ] || fail "$name has empty directories: $(cat "$work/$name.empty")"
}
{
  echo usr/games/quillet
  echo usr/share/applications/quillet.desktop
  echo usr/share/metainfo/com.quillet.game.metainfo.xml
  echo usr/share/man/man6/quillet.6.gz
  echo usr/share/doc/quillet/README
  echo usr/share/doc/quillet/copyright
  echo usr/share/doc/quillet/changelog.gz
  echo usr/share/icons/hicolor/scalable/apps/quillet.svg
  for size in 16 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x${size}/apps/quillet.png"; done
} >"$work/quillet.expected"
check_files "$game_deb" "$work/quillet.expected"
{
  echo usr/share/doc/quillet-data/copyright
  echo usr/share/doc/quillet-data/changelog.gz
  echo usr/share/quillet/application.xml
  echo usr/share/quillet/settings.json
  for f in "$source"/assets/levels/*.tmj; do echo "usr/share/quillet/levels/$(basename "$f")"; done
  # Every recipe and score becomes the sound of its name.
  for f in "$source"/assets/sounds/recipes/*.sfx "$source"/assets/sounds/music/*.txt; do
    n=$(basename "$f")
    echo "usr/share/quillet/sounds/${n%.*}.ogg"
  done
} >"$work/quillet-data.expected"
check_files "$data_deb" "$work/quillet-data.expected"

# Lintian at its most demanding: no error, warning or pedantic tag; an informational tag only
# where debian/README.source explains it.
lintian --pedantic -I -E --tag-display-limit 0 "$game_deb" "$data_deb" "$work/debs/quillet_${version}_${arch}.changes" \
  2>&1 | grep -v 'running with root privileges' >"$work/lintian.txt" || true
sed 's/^/lintian: /' "$work/lintian.txt"
if grep -q '^[EWPX]: ' "$work/lintian.txt"; then fail "lintian reports errors, warnings or pedantic tags"; fi
while read -r tag; do
  grep -qw -- "$tag" "$source/debian/README.source" || fail "lintian's $tag is not explained in debian/README.source"
done < <(sed -n 's/^I: [^ ]* \([^ ]*\).*/\1/p' "$work/lintian.txt" | sort -u)
echo "package: lintian: $(grep -c . "$work/lintian.txt" || true) tags"

# A copy of /usr holding both packages, as apt would install them.
root=$work/root
dpkg-deb -x "$game_deb" "$root"
dpkg-deb -x "$data_deb" "$root"
game=$root/usr/games/quillet
for tree in "$source" "$build" "quillet-deb."; do
  if grep -qaF "$tree" "$game"; then fail "the packaged binary carries the path $tree"; fi
done

metainfo=$root/usr/share/metainfo/com.quillet.game.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "the AppStream metadata is not valid"
grep -q '<screenshot type="default">' "$metainfo" || fail "the AppStream metadata has no screenshot"
grep -q "<url type=\"homepage\">$(field "$game_deb" Homepage)</url>" "$metainfo" ||
  fail "the AppStream metadata's home page is not the package's ($(field "$game_deb" Homepage))"
date=$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%F)
grep -q "<release version=\"${version%%-*}\" date=\"$date\"" "$metainfo" ||
  fail "the AppStream metadata does not list release ${version%%-*} of $date"
desktop-file-validate "$root/usr/share/applications/quillet.desktop" || fail "the desktop entry is not valid"
"$source/tests/package/check-manpage.sh" "$root/usr/share/man/man6/quillet.6.gz" "$game" "$source/debian/changelog"

# Run with nothing pointing into the trees: the game has only its prefix to go by, and the
# system's fonts (the package ships none).
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=$work/home XDG_DATA_HOME=$work/home/data
unset QUILLET_ASSETS QUILLET_SOUND_DIR XDG_CACHE_HOME
"$game" --version
"$game" --check-assets >"$work/assets.txt" || { cat "$work/assets.txt"; fail "--check-assets from the copy of /usr failed"; }
if grep -v "^[0-9]* of [0-9]* sounds ok" "$work/assets.txt" | grep -qv "$root/usr/share/quillet/sounds/"; then
  fail "sounds were loaded from outside the copy of /usr: $(grep -v "$root" "$work/assets.txt" | head -3)"
fi
summary=$("$game" --headless --replay "$source/tests/replays/level_01.replay" --data-dir "$work/data" 2>"$work/run.log")
echo "$summary" | tail -1
echo "$summary" | grep -q '"status":"win"' || { cat "$work/run.log"; fail "the replay of level 1 did not win from the copy of /usr"; }
if grep -q '^\[render\]' "$work/run.log"; then cat "$work/run.log"; fail "the game from the copy of /usr did not find its fonts"; fi
echo "package: ok"
