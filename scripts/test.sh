#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DPENTRO_WERROR=ON
scripts/check-format.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
