#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/, then runs each for a bounded time: the status and expression
# targets FUZZ_SECONDS (60 by default), the .x/.xy and .pli readers and the companion picture
# reader FUZZ_FILE_SECONDS (20). FUZZ_JOBS targets run at once (1 by default; each takes one
# core). Long runs: FUZZ_SECONDS=600 FUZZ_FILE_SECONDS=600 FUZZ_JOBS=4 scripts/fuzz.sh
#
# Each target starts from the committed seeds in fuzz/corpus/<target>/ (the status target also
# from the files make_status_corpus writes) and from what earlier runs found, kept in
# build-fuzz/corpus/<target>/; new finds go there, never into the repository.
# `scripts/fuzz.sh merge` minimises those finds into fuzz/corpus/ (libFuzzer's -merge=1: only
# the inputs that add coverage are copied), for a commit that lets the next runs build on them.
#
# A crash, a sanitizer report or a hang fails the script; the input that caused it is kept in
# build-fuzz/artifacts/ and belongs in a regression test. Each run's log is
# build-fuzz/logs/<target>.log; its last lines give the number of executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
fileSeconds="${FUZZ_FILE_SECONDS:-20}"
jobs="${FUZZ_JOBS:-1}"
out=build-fuzz
targets=(status expression datafile plifile picture)

CXX="${FUZZ_CXX:-clang++-14}" cmake -S fuzz -B "$out" -G Ninja >/dev/null
cmake --build "$out"

mkdir -p "$out/artifacts" "$out/logs"
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target" "fuzz/corpus/$target"
done
"$out/make_status_corpus" "$out/seeds/status"

# The options of each target: its time and its longest input.
options() {
  case $1 in
    status) echo "-max_total_time=$seconds -max_len=140000" ;;
    expression) echo "-max_total_time=$seconds -max_len=160 -len_control=0" ;;
    datafile) echo "-max_total_time=$fileSeconds -max_len=4096" ;;
    plifile) echo "-max_total_time=$fileSeconds -max_len=8192" ;;
    picture) echo "-max_total_time=$fileSeconds -max_len=4096" ;;
  esac
}

# The read-only seed directories of a target.
seeds() {
  echo "fuzz/corpus/$1"
  if [[ $1 == status ]]; then echo "$out/seeds/status"; fi
}

# Minimises the finds of a target into its committed seeds. A status file is some 60 KB, so of
# the status finds only the smallest that add coverage beyond the generated seeds are kept, up
# to FUZZ_STATUS_SEED_KB (200) in all.
merge() {
  local target=$1
  local maxLen
  maxLen=$(options "$target" | tr ' ' '\n' | grep -e -max_len)
  local into="fuzz/corpus/$target"
  local work
  work=$(mktemp -d)
  if [[ $target == status ]]; then
    into="$work/merged"
    mkdir -p "$into"
    cp "$out"/seeds/status/* fuzz/corpus/status/* "$into"/ 2>/dev/null || true
  fi
  "$out/fuzz_$target" -merge=1 -timeout=10 -rss_limit_mb=2048 "$maxLen" "$into" \
    "$out/corpus/$target" >"$out/logs/merge-$target.log" 2>&1
  if [[ $target == status ]]; then
    local budget=$((${FUZZ_STATUS_SEED_KB:-200} * 1024))
    local total
    total=$(find fuzz/corpus/status -type f -printf '%s\n' | awk '{ t += $1 } END { print t + 0 }')
    local size file
    while read -r size file; do
      [[ -e "$out/seeds/status/$file" || -e "fuzz/corpus/status/$file" ]] && continue
      ((total + size > budget)) && break
      cp "$into/$file" fuzz/corpus/status/
      total=$((total + size))
    done < <(find "$into" -type f -printf '%s %f\n' | sort -n)
  fi
  rm -rf "$work"
  echo "$target: $(find "fuzz/corpus/$target" -type f | wc -l) seeds," \
    "$(cat "fuzz/corpus/$target"/* | wc -c) bytes"
}

if [[ ${1:-} == merge ]]; then
  for target in "${targets[@]}"; do
    merge "$target"
  done
  exit 0
fi

# The first directory collects what the run finds; the others are read-only seeds.
run() {
  local target=$1
  echo "fuzzing $target"
  local status=0
  # shellcheck disable=SC2046
  "$out/fuzz_$target" $(options "$target") -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
    "$out/corpus/$target" $(seeds "$target") >"$out/logs/$target.log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units)' "$out/logs/$target.log" | sed "s/^/$target: /"
  if ((status != 0)); then
    echo "$target: FAILED, see $out/logs/$target.log" >&2
    tail -n 40 "$out/logs/$target.log" >&2
  fi
  return "$status"
}

failed=0
pids=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
  if ((${#pids[@]} >= jobs)); then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
