#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quillet need
# (clang and its runtime for the fuzzing build: libFuzzer, ASan, UBSan).
# Idempotent: when everything is present it only checks and exits.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-mixer-dev libcairo2-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libvorbis-dev libogg-dev
  fonts-dejavu-core
  fonts-droid-fallback
  xvfb xauth xdotool
  tiled
  python3
  dpkg-dev lintian appstream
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
