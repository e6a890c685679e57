#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/CMakeLists.txt) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a
# number of seconds: the prompt readers, synthra-sheet's sheet and JSON
# readers, and its JSON tokenizer against nlohmann-json.
#
# Usage: fuzz/run.sh [SECONDS]   (default 60; builds into build-fuzz/ beside
# fuzz/, or into $FUZZ_DIR; prints the fuzzer's summary lines and keeps its
# whole output in fuzz.log there; exits non-zero when the fuzzer finds a
# fault, printing the end of that log and leaving the input that shows it
# in that folder)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=${FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-60}
case "$seconds" in
  '' | *[!0-9]*) echo "usage: fuzz/run.sh [SECONDS]" >&2; exit 2 ;;
esac

command -v clang++ >/dev/null 2>&1 || "$root/tools/install-missing" clang

# libFuzzer's runtime comes with clang's compiler runtime package, named
# for clang's major version.
mkdir -p "$work"
probe() {
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' \
    >"$work/probe.cc"
  clang++ -fsanitize=fuzzer "$work/probe.cc" -o "$work/probe" >/dev/null 2>&1
}
if ! probe; then
  major=$(clang++ -dumpversion | cut -d. -f1)
  "$root/tools/install-missing" "libclang-rt-$major-dev"
  probe || { echo "clang++ -fsanitize=fuzzer does not link" >&2; exit 1; }
fi

# The fuzz targets from the libraries the programs are built from, with the
# sanitizers and libFuzzer's coverage in every object (SYNTHRA_FUZZ), at
# -g -O1: quick to run, with stacks that still read as the source does.
cmake -S "$root" -B "$work" -DCMAKE_CXX_COMPILER=clang++ -DSYNTHRA_FUZZ=ON \
  -DSYNTHRA_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  >/dev/null
cmake --build "$work" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" \
  --target prompt_fuzz sheet_fuzz json_pull_fuzz

mkdir -p "$work/corpus" "$work/sheet-corpus" "$work/json-corpus"
cd "$work"
echo "Fuzzing the prompts for $seconds seconds."
# Runs one fuzz target for the given seconds, printing only its summary
# lines; on a fault, the end of its log and a non-zero status.
fuzz() {  # fuzz TARGET LOG OPTION...
  local target=$1 log=$2
  shift 2
  local status=0
  "./$target" -max_total_time="$seconds" -print_final_stats=1 "$@" \
    >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "The fuzzer found a fault (status $status); whole output in $work/$log" >&2
    exit "$status"
  fi
  grep -E '^(#[0-9]+[[:space:]]+DONE |Done [0-9]+ runs|stat::)' "$log"
}
fuzz prompt_fuzz fuzz.log corpus
echo "Fuzzing the sheet and JSON readers for $seconds seconds."
fuzz sheet_fuzz sheet-fuzz.log -max_len=65536 sheet-corpus "$here/sheet-seeds"
echo "Fuzzing the JSON tokenizer for $seconds seconds."
fuzz json_pull_fuzz json-fuzz.log -dict="$here/json.dict" json-corpus "$here/json-seeds"
