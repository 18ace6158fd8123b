#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree once more with the address and undefined-behaviour sanitizers into
# build-asan/ (no benchmarks) and runs the test suite there. Any sanitizer report fails the test
# that raised it; leaks inside the system's own libraries are suppressed by scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-asan

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# Warnings are the plain build's gate: GCC's flow analysis warns falsely about instrumented code
# (std::regex under the address sanitizer).
cmake -S . -B "$out" -G Ninja -DPENTRO_SANITIZE=ON -DPENTRO_BENCH=OFF -DPENTRO_WERROR=OFF >/dev/null
cmake --build "$out"
ctest --test-dir "$out" --output-on-failure -j "$(nproc)"
