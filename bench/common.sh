# What the benchmark scripts share; sourced with `here` set (bench/) and
# `bench_tools` naming the packages a script needs beside the build's.

root=$(dirname "$here")
work=${BENCH_DIR:-$root/build-bench}

# Tools, installed only when missing.
"$root/tools/install-missing" g++ cmake make pkg-config libzip-dev faketime $bench_tools  # split into words

# The frozen-clock library, in faketime_lib.
faketime_lib=""
for dir in "/usr/lib/$(gcc -dumpmachine)/faketime" /usr/lib/faketime; do
  if [ -e "$dir/libfaketime.so.1" ]; then
    faketime_lib="$dir/libfaketime.so.1"
    break
  fi
done
[ -n "$faketime_lib" ] || { echo "libfaketime.so.1 not found" >&2; exit 1; }

# Builds the programs, without their tests, into $work/build.
build_programs() {
  mkdir -p "$work"
  cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSYNTHRA_TESTS=OFF >/dev/null
  cmake --build "$work/build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
}

# Arithmetic on decimal figures, for the budgets.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) ? 1 : 0 }'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? 1 : 0 }'; }

# The table of figures: each script sets `columns`, the printf format of a
# row; `failures` counts the figures over their budgets.
failures=0
# row FIELD... HOLDS: one figure's fields, then PASS if HOLDS is 1, else FAIL.
row() {
  local mark=PASS
  if [ "${!#}" != 1 ]; then
    mark=FAIL
    failures=$((failures + 1))
  fi
  printf "$columns" "${@:1:$#-1}" "$mark"
}

# Ends the script, with status 1 when a figure was over its budget.
verdict() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures figure(s) over budget."
    exit 1
  fi
  echo "Every figure within its budget."
}
