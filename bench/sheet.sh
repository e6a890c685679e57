#!/usr/bin/env bash
# Speed and memory of synthra-sheet on many sheets in one run.
#
# Converts 2,500 and 10,000 sheets (copies of sheets that fateline and
# synthra wrote on frozen clocks: every age, short and long skill names) to
# JSON and to HTML, and prints beside its budget, with PASS or FAIL:
#   - the seconds for 10,000 sheets, each under 1 s;
#   - the growth from 2,500 to 10,000 (linear: 4, budget under 5);
#   - the peak resident memory, which must not grow with the number of
#     sheets (10,000 within 1.1 times 2,500, plus 1 MB);
# and the ratio of the JSON conversion's time to `cat` of the same files.
# Then, for reading that JSON back (one array of 10,000 characters against
# 2,500): its time within 3 times that of writing it, its growth and its
# memory as above; and for a hostile input: 200,000 empty objects
# in an array inside an object against 20,000 (time within 15 times, peak
# memory under 16 MB).
#
# Usage: bench/sheet.sh   (builds into build-bench/ beside bench/, or into
# $BENCH_DIR; exits 1 when a figure is over its budget)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench_tools="time nlohmann-json3-dev"
. "$here/common.sh"

build_programs
tool=$work/build/synthra-sheet/synthra-sheet
frozen() { LD_PRELOAD=$faketime_lib FAKETIME="$1" TZ=UTC "${@:2}"; }

# -- The sheets: 13 fateline ages and two synthra sessions, copied round.
sheets=$work/sheets
rm -rf "$sheets"
mkdir -p "$sheets/source" "$sheets/all"
for age in $(seq 16 28); do
  (cd "$sheets/source" && printf '\n' |
     frozen "2026-01-0$((age % 9 + 1)) 00:00:00" "$work/build/fateline/fateline" "$age" >/dev/null &&
     mv lifefile "life$age")
done
answers='e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\nn\nc\n4\ns\n'
answers+='4\n4\n4\n4\n4\n4\n4\n4\n4\n4\ny\nn\nn\nn\nc\n19\n10\nc\n21\n3\n'
for names in s l; do
  (cd "$sheets/source" && printf "${answers}24\n\n$names\n" |
     frozen "2026-01-01 00:00:00" "$work/build/synthra/synthra" >/dev/null &&
     mv charfile "synthra-$names")
done
sources=("$sheets"/source/*)
for ((i = 0; i < 10000; ++i)); do
  cp "${sources[i % ${#sources[@]}]}" "$sheets/all/$(printf '%05d' "$i")"
done
mapfile -t all < <(find "$sheets/all" -type f | sort)
quarter=("${all[@]:0:2500}")

# A row: figure, measured value, what it stands beside, the budget, and
# whether it holds (1) or not (0).
columns='%-22s %-12s %-34s %-18s %s\n'
# A time to divide by: at least 5 ms, below which `time` reads 0.
divisor() { awk -v t="$1" 'BEGIN { print (t > 0.005) ? t : 0.005 }'; }

# seconds_and_kb COMMAND...: "SECONDS PEAK_KB", the best time of five runs.
seconds_and_kb() {
  local best="" kb=0 t i
  for i in 1 2 3 4 5; do
    # A refused input ends with status 1, which time notes on a line of
    # its own before the figures.
    /usr/bin/time -f '%e %M' -o "$work/time.log" "$@" >/dev/null 2>&1 || true
    read -r t kb < <(tail -n 1 "$work/time.log")
    if [ -z "$best" ] || [ "$(below "$t" "$best")" = 1 ]; then best=$t; fi
  done
  echo "$best $kb"
}

echo "synthra-sheet on ${#all[@]} sheets ($(du -sh "$sheets/all" | cut -f1)):"
printf "$columns" figure measured beside budget result
read -r cat_s cat_kb < <(seconds_and_kb cat "${all[@]}")
for format in json html; do
  read -r full_s full_kb < <(seconds_and_kb "$tool" "--$format" "${all[@]}")
  read -r part_s part_kb < <(seconds_and_kb "$tool" "--$format" "${quarter[@]}")
  row "$format: 10,000 sheets" "${full_s} s" "2,500 in ${part_s} s" "< 1 s" \
    "$(below "$full_s" 1)"
  growth=$(ratio "$full_s" "$(divisor "$part_s")")
  row "$format: growth" "${growth} x" "linear: 4" "< 5 x" "$(below "$growth" 5)"
  row "$format: peak memory" "${full_kb} kB" "2,500: ${part_kb} kB" \
    "<= 1.1 x + 1 MB" \
    "$(awk -v a="$full_kb" -v b="$part_kb" 'BEGIN { print (a <= 1.1 * b + 1024) ? 1 : 0 }')"
  if [ "$format" = json ]; then
    echo "json to cat: $(ratio "$full_s" "$(divisor "$cat_s")") x (cat of the same files: $cat_s s)"
  fi
done

# -- JSON read back: the sheets' JSON as one array, read whole to text.
"$tool" --json "${all[@]}" >"$sheets/all.json"
"$tool" --json "${quarter[@]}" >"$sheets/quarter.json"
echo "synthra-sheet --text on the JSON of the same sheets ($(du -sh "$sheets/all.json" | cut -f1)):"
read -r out_s _ < <(seconds_and_kb "$tool" --json "${all[@]}")
read -r full_s full_kb < <(seconds_and_kb "$tool" --text "$sheets/all.json")
read -r part_s part_kb < <(seconds_and_kb "$tool" --text "$sheets/quarter.json")
back=$(ratio "$full_s" "$(divisor "$out_s")")
row "json in: 10,000" "${back} x" "json out in ${out_s} s" "< 3 x" "$(below "$back" 3)"
growth=$(ratio "$full_s" "$(divisor "$part_s")")
row "json in: growth" "${growth} x" "linear: 4" "< 5 x" "$(below "$growth" 5)"
row "json in: peak memory" "${full_kb} kB" "2,500: ${part_kb} kB" \
  "<= 1.1 x + 1 MB" \
  "$(awk -v a="$full_kb" -v b="$part_kb" 'BEGIN { print (a <= 1.1 * b + 1024) ? 1 : 0 }')"

# -- Hostile JSON: an array of empty objects inside an object, which the
# reader refuses without reading it all.
objects() {  # objects COUNT: {"x":[{},{},...]}
  awk -v n="$1" 'BEGIN { printf "{\"x\":["; for (i = 0; i < n; ++i) printf (i ? ",{}" : "{}"); print "]}" }'
}
objects 200000 >"$sheets/objects-200000.json"
objects 20000 >"$sheets/objects-20000.json"
echo "synthra-sheet --text on an array of empty objects in an object:"
read -r large_s large_kb < <(seconds_and_kb "$tool" --text "$sheets/objects-200000.json")
read -r small_s small_kb < <(seconds_and_kb "$tool" --text "$sheets/objects-20000.json")
growth=$(ratio "$(divisor "$large_s")" "$(divisor "$small_s")")
row "200,000 empty objects" "${growth} x" "20,000 in ${small_s} s" "<= 15 x" "$(at_most "$growth" 15)"
row "their peak memory" "${large_kb} kB" "20,000: ${small_kb} kB" "< 16 MB" "$(below "$large_kb" 16384)"
verdict
