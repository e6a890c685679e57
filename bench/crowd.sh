#!/usr/bin/env bash
# Speed and memory of synthra-crowd, against spawning the console program
# once per member.
#
# For 10,000 synthra members (with the natures) and 10,000 fateline
# members, it prints beside its budget, with PASS or FAIL:
#   - the crowd's time as a ratio to replaying the same members' answers
#     through the console program, one process per member, at the same
#     clocks (frozen, as the crowd's members are): at most 0.2;
#   - the crowd's peak resident memory for 1,000 and for 10,000 members:
#     at most 16 MB, whatever the count.
#
# Usage: bench/crowd.sh   (builds into build-bench/ beside bench/, or into
# $BENCH_DIR; exits 1 when a figure is over its budget)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench_tools="time nlohmann-json3-dev"
. "$here/common.sh"

build_programs
crowd=$work/build/synthra-crowd/synthra-crowd
clock=1900000000
runs=$work/crowd-runs
rm -rf "$runs"
mkdir -p "$runs"

# Seconds and peak kB of one crowd, as "SECONDS KB".
measure_crowd() {  # FOLDER ARG...
  local folder=$1
  shift
  /usr/bin/time -f '%e %M' -o "$runs/time.log" "$crowd" -o "$folder" "$@" >/dev/null
  cat "$runs/time.log"
}

# Seconds to replay every member of a crowd through the console, one
# process each, in an empty folder of its own, at the member's clock.
measure_console() {  # FOLDER
  local folder=$1 replay=$runs/replay start end
  rm -rf "$replay"
  mkdir -p "$replay"
  start=$(date +%s.%N)
  # The list's fields: name, program, clock, age, role (empty for
  # fateline), file; read's tabs would run together, so awk splits them.
  awk -F'\t' 'NR > 1 { print $2 "|" $3 "|" $4 "|" $6 }' "$folder/crowd.tsv" | {
    cd "$replay"
    while IFS='|' read -r program member_clock age file; do
      args=()
      [ "$program" = synthra ] || args=("$age")
      TZ=UTC printf -v when '%(%F %T)T' "$member_clock"  # no process of its own
      LD_PRELOAD=$faketime_lib FAKETIME=$when TZ=UTC \
        "$work/build/$program/$program" "${args[@]}" <"$folder/$file.answers" >/dev/null
      rm -f "$file"
    done
  }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
}

columns='%-9s %-22s %-12s %-30s %-10s %s\n'
printf "$columns" program figure measured beside budget result

for program in synthra fateline; do
  options=(-p "$program" --clock "$clock")
  [ "$program" = fateline ] || options+=(--natures)
  read -r seconds kb < <(measure_crowd "$runs/$program-10000" "${options[@]}" 10000)
  console=$(measure_console "$runs/$program-10000")
  r=$(ratio "$seconds" "$console")
  row "$program" "time, 10,000 members" "$seconds s" "console $console s, ratio $r" \
    "ratio <= 0.2" "$(at_most "$r" 0.2)"
  read -r _ small < <(measure_crowd "$runs/$program-1000" "${options[@]}" 1000)
  row "$program" "peak memory, 1,000" "$small kB" "" "<= 16384 kB" "$(at_most "$small" 16384)"
  row "$program" "peak memory, 10,000" "$kb kB" "1,000: $small kB" "<= 16384 kB" \
    "$(at_most "$kb" 16384)"
done
rm -rf "$runs"
verdict
