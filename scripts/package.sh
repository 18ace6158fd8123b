#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and makes the Debian package build/pentrovane_VERSION_ARCH.deb
# (extra arguments go to the CMake configure step).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
rm -f build/pentrovane_*.deb
(cd build && cpack -G DEB >/dev/null)
ls build/pentrovane_*.deb
