#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the formatting, runs every
# test, makes the Debian package and checks it in a temporary root, then runs each fuzz target
# for a bounded time (FUZZ_SECONDS, 60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DPENTRO_WERROR=ON
scripts/check-format.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/package.sh -DPENTRO_WERROR=ON >/dev/null
scripts/check-package.sh
scripts/fuzz.sh
