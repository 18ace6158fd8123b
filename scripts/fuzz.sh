#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/, then runs each for a bounded time: the status and expression
# targets FUZZ_SECONDS (60 by default), the .x/.xy and .pli readers and the companion picture
# reader FUZZ_FILE_SECONDS (20).
# A crash, a sanitizer report or a hang fails the script; the input that caused it is kept in
# build-fuzz/artifacts/ and belongs in a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
fileSeconds="${FUZZ_FILE_SECONDS:-20}"
out=build-fuzz

CXX="${FUZZ_CXX:-clang++-14}" cmake -S fuzz -B "$out" -G Ninja >/dev/null
cmake --build "$out"

mkdir -p "$out/corpus/status" "$out/corpus/expression" "$out/corpus/datafile" \
  "$out/corpus/plifile" "$out/corpus/picture" "$out/artifacts"
"$out/make_status_corpus" "$out/seeds/status"

# The first directory collects what the run finds; the others are read-only seeds.
run() {
  local target=$1
  local time=$2
  shift 2
  echo "fuzzing $target for ${time}s"
  "$out/fuzz_$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" "$@"
}
run status "$seconds" -max_len=140000 "$out/corpus/status" "$out/seeds/status"
run expression "$seconds" -max_len=160 -len_control=0 "$out/corpus/expression" \
  fuzz/corpus/expression
run datafile "$fileSeconds" -max_len=4096 "$out/corpus/datafile" fuzz/corpus/datafile
run plifile "$fileSeconds" -max_len=8192 "$out/corpus/plifile" fuzz/corpus/plifile
run picture "$fileSeconds" -max_len=4096 "$out/corpus/picture" fuzz/corpus/picture
