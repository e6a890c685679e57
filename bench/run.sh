#!/usr/bin/env bash
# Speed and memory of synthra and fateline, each beside a minimal program
# that only reads the same answers and writes the same bytes.
#
# For a complete synthra session (a vampire Solo of age 28) and for
# `fateline 28` it prints, each beside its budget with PASS or FAIL:
#   - instructions executed (callgrind), as a ratio to the minimal program's;
#   - write and read system calls (strace -c) with the answers typed one
#     line at a time, against the number of prompts answered;
#   - peak resident memory (/usr/bin/time -v), as a ratio to the minimal's;
# and for synthra the time to consume 1,000,000 invalid answers at its
# first prompt, beside the time for 250,000 (the growth must be linear).
#
# Usage: bench/run.sh   (builds into build-bench/ beside bench/, or into
# $BENCH_DIR; exits 1 when a figure is over its budget)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench_tools="valgrind strace time"
. "$here/common.sh"

# -- Build -----------------------------------------------------------------
build_programs
synthra=$work/build/synthra/synthra
fateline=$work/build/fateline/fateline
minimal=$work/minimal
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$here/minimal.cc" -o "$minimal"

# Every run sees the same frozen clock, so its dice are the same.
frozen() {
  LD_PRELOAD=$faketime_lib FAKETIME="2026-01-01 00:00:00" TZ=UTC "$@"
}

# -- The synthra session ---------------------------------------------------
# Statistics typed and kept in order, the Solo (role 4) with ten 4s, a
# vampire whose PSY is entered as 5; then the pickup points spent, three
# vampire quirks totalling 0 (+1 INT, "A silver blade will kill" and
# "Cannot enter churches"), age 28, the default file, short skill names.
session_start() {
  printf 'e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\nn\n'
  printf 'c\n4\n'
  printf 's\n'
  printf '4\n%.0s' 1 2 3 4 5 6 7 8 9 10
  printf 'y\n'
  printf 'y\n'
  printf 'e\n5\ny\n'
}

# Pickup purchases spending `$1` points, at most 10 a skill, on skills no
# Solo holds (and never the psychic purchase entry).
pickups() {
  local points=$1 skill level
  for skill in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 \
               24 25 26; do
    [ "$points" -gt 0 ] || break
    level=$((points < 10 ? points : 10))
    printf 'c\n%d\n%d\n' "$skill" "$level"
    points=$((points - level))
  done
}

session_end() {
  printf 'c\n0\n0\nc\n9\nc\n12\ny\n'
  printf '28\n\ns\n'
}

# The vampire's pickup points depend on its dice: a first run stops at the
# pickup menu and reads them off it.
mkdir -p "$work/synthra" "$work/fateline"
session_start >"$work/synthra/probe.in"
points=$( (cd "$work/synthra" &&
           frozen "$synthra" <probe.in 2>/dev/null || true) |
          sed -n 's/^Choose a pickup skill.  You have \([0-9]*\) point(s) left.$/\1/p;T;q')
[ -n "$points" ] || { echo "synthra session: no pickup menu found" >&2; exit 1; }
{ session_start; pickups "$points"; session_end; } >"$work/synthra/answers"
printf '\n' >"$work/fateline/answers"

# -- Measuring -------------------------------------------------------------
# A row: program, figure, measured value, what it stands beside, the budget,
# and whether it holds (1) or not (0).
columns='%-8s  %-18s %-10s %-34s %-14s %s\n'

# Reference run in the program's folder: it must end with status 0, print
# nothing on standard error, meet no retry and write its sheet; the
# transcript and the sheet are kept for the minimal program.
reference() {
  local name=$1 sheet=$2 dir=$work/$1 status=0
  shift 2
  rm -f "$dir/$sheet"
  (cd "$dir" && frozen "$@" <answers >transcript 2>stderr) || status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$dir/$sheet" ] || [ -s "$dir/stderr" ] ||
     grep -q -e 'Invalid input' -e 'Number out of range' "$dir/transcript"; then
    echo "$name session: status $status; sheet, transcript or standard error" \
         "not as scripted (see $dir)" >&2
    exit 1
  fi
  cp "$dir/$sheet" "$dir/sheet"
}

instructions() {  # instructions DIR COMMAND...: callgrind's count
  local dir=$1
  shift
  (cd "$dir" && frozen valgrind --tool=callgrind \
     --callgrind-out-file=/dev/null "$@" <answers >measured 2>callgrind.log)
  awk '/Collected :/ { print $NF }' "$dir/callgrind.log"
}

peak_kb() {  # peak_kb DIR COMMAND...: maximum resident set size in kB
  local dir=$1
  shift
  (cd "$dir" && frozen /usr/bin/time -v -o time.log "$@" <answers >/dev/null)
  awk '/Maximum resident set size/ { print $NF }' "$dir/time.log"
}

# The answers as a player types them: one line at a time.
typed() {
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line"
    sleep 0.002
  done <"$1"
}

syscalls() {  # syscalls DIR COMMAND...: "WRITES READS", answers typed
  local dir=$1
  shift
  (cd "$dir" && typed answers |
     frozen strace -c -e trace=read,write -o strace.log "$@" >/dev/null)
  awk '$NF == "write" { w = $4 } $NF == "read" { r = $4 }
       END { print w + 0, r + 0 }' "$dir/strace.log"
}

measure() {  # measure NAME SHEET COMMAND...
  local name=$1 sheet=$2 dir=$work/$1
  shift 2
  reference "$name" "$sheet" "$@"
  local yardstick=("$minimal" transcript sheet "$sheet")
  local prompts real base r calls
  prompts=$(wc -l <"$dir/answers")

  real=$(instructions "$dir" "$@")
  if ! cmp -s "$dir/measured" "$dir/transcript"; then
    echo "$name: the run under callgrind printed another transcript" >&2
    exit 1
  fi
  base=$(instructions "$dir" "${yardstick[@]}")
  r=$(ratio "$real" "$base")
  row "$name" instructions "$real" "minimal $base, ratio $r" "ratio < 2" \
    "$(below "$r" 2)"

  calls=$(syscalls "$dir" "$@")
  base=$(syscalls "$dir" "${yardstick[@]}")
  real=${calls% *}
  row "$name" "write calls" "$real" "minimal ${base% *}, $prompts prompts" \
    "<= $((prompts + 5))" "$(at_most "$real" $((prompts + 5)))"
  real=${calls#* }
  row "$name" "read calls" "$real" "minimal ${base#* }, $prompts prompts" \
    "<= $((prompts + 10))" "$(at_most "$real" $((prompts + 10)))"

  real=$(peak_kb "$dir" "$@")
  base=$(peak_kb "$dir" "${yardstick[@]}")
  r=$(ratio "$real" "$base")
  row "$name" "peak memory (kB)" "$real" "minimal $base, ratio $r" \
    "ratio <= 1.3" "$(at_most "$r" 1.3)"
}

# Seconds for synthra to consume `$1` invalid answers at its first prompt,
# then the whole session; the best of five runs.
retry_seconds() {
  local count=$1 dir=$work/retry best="" start end t i
  mkdir -p "$dir"
  { awk -v n="$count" 'BEGIN { for (i = 0; i < n; ++i) print "x" }'
    cat "$work/synthra/answers"; } >"$dir/answers"
  for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    (cd "$dir" && frozen "$synthra" <answers >/dev/null)
    end=$(date +%s%N)
    t=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) / 1e9 }')
    if [ -z "$best" ] || [ "$(below "$t" "$best")" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

echo "Figures, on a frozen clock (2026-01-01 00:00:00 UTC):"
printf "$columns" program figure measured beside budget result
measure synthra charfile "$synthra"
measure fateline lifefile "$fateline" 28

quarter=$(retry_seconds 250000)
million=$(retry_seconds 1000000)
growth=$(ratio "$million" "$quarter")
row synthra "1,000,000 retries" "${million} s" "at the first prompt" "< 1 s" \
  "$(below "$million" 1)"
row synthra "retry growth" "$growth x" "250,000 in $quarter s (linear: 4)" \
  "< 6 x" "$(below "$growth" 6)"

verdict
