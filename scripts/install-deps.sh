#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quillet need: the build
# dependencies of its Debian package as debian/control names them, and the tools beside them
# (clang and its runtime for the fuzzing build: libFuzzer, ASan, UBSan; Xvfb for the window
# tests; the Debian tools that make and check the package).
# Idempotent: when everything is present it only checks and exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Build-Depends of debian/control: the first of any alternatives, without versions,
# architectures or build profiles (the test suite's are wanted too).
control_build_deps() {
  awk '
    /^Build-Depends(-Arch|-Indep)?:/ { grab = 1; sub(/^[^:]*:/, ""); print; next }
    grab && /^[ \t]/ { print; next }
    { grab = 0 }
  ' "$root/debian/control" |
    tr ',' '\n' |
    sed -E 's/\|.*//; s/\([^)]*\)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/:[a-z]+//; s/[[:space:]]//g' |
    sed 's/^debhelper-compat$/debhelper/' |
    grep -v '^$'
}

mapfile -t PACKAGES < <(control_build_deps)
PACKAGES+=(
  build-essential dpkg-dev
  libbenchmark-dev
  fonts-quicksand fonts-droid-fallback fonts-dejavu-core
  xvfb xauth xdotool
  tiled python3
  lintian appstream desktop-file-utils man-db
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "[deps] installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "[deps] not root and no sudo: please install these packages: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
  echo "[deps] could not install: ${missing[*]}" >&2
  echo "[deps] install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi
