#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors, checks the formatting, runs every
# test, makes the Debian package and checks it in a temporary root, runs the tests once more
# built with the address and undefined-behaviour sanitizers (scripts/sanitize.sh), then runs each
# fuzz target for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DPENTRO_WERROR=ON
scripts/check-format.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/package.sh -DPENTRO_WERROR=ON >/dev/null
scripts/check-package.sh
scripts/sanitize.sh
scripts/fuzz.sh
