#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, under Xvfb, the time from the start of the process to its mapped main window (found
# by its title, not the splash shown before it) and from the last key of the exit command to the
# end of the process, for the desktop program and for a bare Qt window built beside it
# (bench/startup/BareWindow.cpp), RUNS times each (5 by default), alternating, and prints the
# medians with the least and greatest figure. Each run of the program starts with an empty data
# folder, then with the status file the first run saved. It prints too the memory each process
# holds (its resident set) one second after its window mapped, while it waits for its user.
# PIN=N runs every process on CPU N alone (taskset). PROGRAM=path measures another build of the
# program against the same bare window. Needs a build in build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-5}"
pin=()
[ -n "${PIN:-}" ] && pin=(taskset -c "$PIN")
program="${PROGRAM:-build/pentrovane}"
bare=build/bench/BareWindow
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$program" ] && [ -x "$bare" ] || { echo "build first: scripts/build.sh" >&2; exit 2; }

display=":$((60 + RANDOM % 30))"
Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

now() { date +%s%N; }

# One run: prints "start-ms exit-ms idle-kB". $1 the binary, $2 the home, $3 the title of its
# main window (a pattern; the program's splash, shown before it, has another), then the exit keys.
run() {
  local bin=$1 home=$2 title=$3
  shift 3
  local t0 t1 t2 t3 app win rss
  local named=()
  # The pattern goes last, after the options.
  [ -n "$title" ] && named=(--all --name "$title")
  t0=$(now)
  HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config "${pin[@]}" "$bin" >/dev/null 2>&1 &
  app=$!
  until win=$(xdotool search --onlyvisible --pid "$app" "${named[@]}" 2>/dev/null | tail -n 1) &&
    [ -n "$win" ]; do
    kill -0 "$app" 2>/dev/null || { echo "$bin ended before showing a window" >&2; return 1; }
    sleep 0.002
  done
  t1=$(now)
  sleep 1
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$app/status")
  xdotool windowfocus "$win" 2>/dev/null || true
  sleep 0.3
  local keys=("$@")
  local last=${keys[-1]}
  unset 'keys[-1]'
  for key in "${keys[@]}"; do
    xdotool key "$key"
    sleep 0.3
  done
  t2=$(now)
  xdotool key "$last"
  while kill -0 "$app" 2>/dev/null; do
    if (($(now) - t2 > 10000000000)); then
      kill "$app"
      echo "$bin did not end within 10 s of its exit command" >&2
      return 1
    fi
    sleep 0.002
  done
  t3=$(now)
  echo "$(((t1 - t0) / 1000000)) $(((t3 - t2) / 1000000)) $rss"
}

# "median (least–greatest)" of the figures on standard input.
spread() { sort -n | awk '{a[NR]=$1} END {printf "%s (%s-%s)", a[int((NR+1)/2)], a[1], a[NR]}'; }

declare -a bareStart bareExit bareMem freshStart freshExit freshMem savedStart savedExit savedMem
for ((i = 0; i < runs; i++)); do
  home=$(mktemp -d)
  read -r s e m < <(run "$bare" "$home" '' Escape)
  bareStart+=("$s"); bareExit+=("$e"); bareMem+=("$m")
  # The exit: File, Exit, then Enter at the question (save).
  read -r s e m < <(run "$program" "$home" '^Pentrovane$' alt+f x Return)
  freshStart+=("$s"); freshExit+=("$e"); freshMem+=("$m")
  read -r s e m < <(run "$program" "$home" '^Pentrovane$' alt+f x Return)
  savedStart+=("$s"); savedExit+=("$e"); savedMem+=("$m")
  rm -rf "$home"
done
# The exit figures run from the last key of the exit to the end of the process.
line() { # LABEL START[] EXIT[] MEMORY[] (names of the arrays)
  local -n starts=$2 exits=$3 mems=$4
  printf '%-31s start %-16s ms   exit %-16s ms   idle %-21s kB\n' "$1" \
    "$(printf '%s\n' "${starts[@]}" | spread)" "$(printf '%s\n' "${exits[@]}" | spread)" \
    "$(printf '%s\n' "${mems[@]}" | spread)"
}
line 'bare Qt window:' bareStart bareExit bareMem
line 'pentrovane, empty data folder:' freshStart freshExit freshMem
line 'pentrovane, with status file:' savedStart savedExit savedMem
