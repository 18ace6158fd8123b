#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests, the fuzz targets, the benchmarks and the
# Debian package with its checks need, when missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libedit-dev
  python3 python3-mpmath locales
  qt6-base-dev libasound2-dev qt6-l10n-tools qt6-tools-dev python3-fonttools fonts-dejavu-core fonts-dseg
  librsvg2-bin scdoc dpkg-dev file desktop-file-utils appstream shared-mime-info libglib2.0-bin
  lintian
  # For bench/NumericBench only (GSL's QAGS and Brent as the peers of the numeric methods).
  libgsl-dev
  # The headers of Boost.Math, for bench/SpecialBench only (it is not built without them).
  libboost-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
