#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole test suite of a build several times while every core is kept busy by a loop of
# its own, as on a loaded build machine, and reports each test that failed or timed out in any
# round. A suite that depends on how fast the machine is fails here.
#
#   scripts/stress-tests.sh [rounds] [build directory]
#
# rounds defaults to 10, the build directory to build/; JOBS sets ctest's parallel jobs (all
# cores by default) and LOOPS the number of busy loops (one per core by default). The output of
# each failed round is kept in the build directory as stress-round-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
build=${2:-build}
jobs=${JOBS:-$(nproc)}
loops=${LOOPS:-$(nproc)}

if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "stress-tests: no test suite in $build (build it first)" >&2
  exit 2
fi

busy=()
stop_loops() {
  for pid in "${busy[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap stop_loops EXIT
for _ in $(seq "$loops"); do
  (while :; do :; done) &
  busy+=("$!")
done
echo "stress-tests: $rounds rounds of ctest -j $jobs beside $loops busy loops"

declare -A failures=()
failed_rounds=0
for round in $(seq "$rounds"); do
  log="$build/stress-round-$round.log"
  start=$SECONDS
  if ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$log" 2>&1; then
    echo "round $round: passed in $((SECONDS - start)) s"
    rm -f "$log"
    continue
  fi
  failed_rounds=$((failed_rounds + 1))
  # ctest lists the failed tests after "The following tests FAILED:" as "  N - name (Failed)".
  mapfile -t names < <(sed -n '/The following tests FAILED:/,$p' "$log" |
                       sed -n 's/^[[:space:]]*[0-9]\+ - \(.*\)$/\1/p')
  echo "round $round: ${#names[@]} failed in $((SECONDS - start)) s (see $log)"
  for name in "${names[@]}"; do
    echo "  $name"
    failures["$name"]=$((${failures["$name"]:-0} + 1))
  done
done

if [ "$failed_rounds" -eq 0 ]; then
  echo "stress-tests: all $rounds rounds passed"
  exit 0
fi
echo "stress-tests: $failed_rounds of $rounds rounds failed; failures per test:"
for name in "${!failures[@]}"; do
  echo "  ${failures[$name]}x $name"
done | sort
exit 1
