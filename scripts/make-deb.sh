#!/usr/bin/env bash
# make-deb.sh OUT_DIR [nocheck]
# Builds the Debian packages (quillet, quillet-data) with dpkg-buildpackage in a clean copy of
# this checkout, so nothing of a build tree gets in, and puts the .deb files, the .buildinfo and
# the .changes into OUT_DIR. With `nocheck` the package's build runs no test suite.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
out=$1
mode=${2:-}
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/quillet-${version%%-*}

# The files of the checkout, committed or not (ignored ones left out); a copy of a tree without
# git takes everything but build folders and packages.
mkdir -p "$tree"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -C "$tree" -xf -
else
  tar -C "$source" --exclude='./build*' --exclude='./obj-*' --exclude='./*.deb' -cf - . | tar -C "$tree" -xf -
fi

opts="parallel=${JOBS:-$(nproc)}"
[ "$mode" = nocheck ] && opts="$opts nocheck"
echo "[deb] building quillet $version (DEB_BUILD_OPTIONS=$opts)"
if ! (cd "$tree" && DEB_BUILD_OPTIONS="$opts" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 60 "$work/build.log" >&2
  cp "$work/build.log" "$out/quillet-deb-build.log"
  echo "[deb] dpkg-buildpackage failed; the whole log is $out/quillet-deb-build.log" >&2
  exit 1
fi
cp "$work/build.log" "$out/quillet-deb-build.log"
shopt -s nullglob
for f in "$work"/*.deb "$work"/*.ddeb "$work"/*.buildinfo "$work"/*.changes; do
  mv -f "$f" "$out/"
done
ls "$out"/quillet_*.deb "$out"/quillet-data_*.deb
