#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, only those that are missing.
# Usage: .ci/deps.sh [bench]
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache binutils
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-translations-l10n
  libsqlite3-dev libsodium-dev libzip-dev mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-arphic-uming fonts-arphic-ukai fonts-liberation2 fonts-cns11643-sung fonts-cns11643-kai
  poppler-utils
  mrtg-contrib
)
# `deps.sh bench`: the tools of the benchmarks' whole-process figures as well.
if [ "${1:-}" = bench ]; then
  packages+=(hyperfine strace)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
