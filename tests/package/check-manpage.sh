#!/usr/bin/env bash
# check-manpage.sh PAGE GAME CHANGELOG
# The manual page reads as a player's manual and stays true to the game: man reports no
# warnings (as lintian asks it), whatis can read its NAME, it has the sections a player looks
# for, its version and date are the changelog's newest, and its options are exactly those of
# `GAME --help`, each either a player's option or a developer's, never both.
set -euo pipefail
page=$1
game=$2
changelog=$3
fail() { echo "manpage: $*" >&2; exit 1; }

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "man warns: $warnings"
lexgrog "$page" >/dev/null || fail "whatis cannot read the NAME section"

text=$(LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$page" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION CONTROLS OPTIONS "DEVELOPER OPTIONS" FILES ENVIRONMENT "EXIT STATUS" BUGS "SEE ALSO"; do
  grep -qx "$section" <<<"$text" || fail "no section $section"
done
for file in Quillet.json Options.json; do
  grep -q "$file" <<<"$text" || fail "FILES does not name $file"
done

version=$(dpkg-parsechangelog -l "$changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
grep -q "^\.TH QUILLET 6 \"$date\" \"quillet ${version%%-*}\"" < <(zcat -f "$page") ||
  fail "the page is not dated $date for version ${version%%-*}: $(zcat -f "$page" | grep '^\.TH')"

# An option's entry is a line that starts, indented, with the option.
entries() { awk -v want="$1" '/^[A-Z]/ { inside = ($0 == want) } inside && /^ +--[a-z]/ { print $1 }' <<<"$text" | sort -u; }
player=$(entries OPTIONS)
developer=$(entries "DEVELOPER OPTIONS")
both=$(comm -12 <(echo "$player") <(echo "$developer"))
[ -z "$both" ] || fail "options listed for players and developers both: $both"
help=$("$game" --help | grep -o '^  --[a-z-]*' | tr -d ' ' | sort -u)
documented=$(sort -u <(echo "$player") <(echo "$developer"))
undocumented=$(comm -23 <(echo "$help") <(echo "$documented"))
[ -z "$undocumented" ] || fail "options of --help the page does not describe: $undocumented"
stale=$(comm -13 <(echo "$help") <(echo "$documented"))
[ -z "$stale" ] || fail "options the page describes that --help does not know: $stale"
echo "manpage: ok ($(wc -l <<<"$player") player options, $(wc -l <<<"$developer") developer options, dated $date)"
