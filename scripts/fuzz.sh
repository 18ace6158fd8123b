#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/, then runs each for a bounded time (FUZZ_SECONDS, 60 by default).
# A crash, a sanitizer report or a hang fails the script; the input that caused it is kept in
# build-fuzz/artifacts/ and belongs in a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
out=build-fuzz

CXX="${FUZZ_CXX:-clang++-14}" cmake -S fuzz -B "$out" -G Ninja >/dev/null
cmake --build "$out"

mkdir -p "$out/corpus/status" "$out/corpus/expression" "$out/artifacts"
"$out/make_status_corpus" "$out/seeds/status"

# The first directory collects what the run finds; the others are read-only seeds.
run() {
  local target=$1
  shift
  echo "fuzzing $target for ${seconds}s"
  "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" "$@"
}
run status -max_len=140000 "$out/corpus/status" "$out/seeds/status"
run expression -max_len=160 -len_control=0 "$out/corpus/expression" fuzz/corpus/expression
