#!/usr/bin/env bash
# Builds the prompt fuzz target with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a number of seconds.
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

clang++ -std=c++20 -g -O1 -Wall -Wextra -Wpedantic \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/core" \
  "$here/prompt_fuzz.cc" "$root/core/prompt.cc" "$root/core/console.cc" \
  "$root/core/replace_file.cc" "$root/core/stdin_block.cc" \
  -o "$work/prompt_fuzz"

mkdir -p "$work/corpus"
cd "$work"
echo "Fuzzing the prompts for $seconds seconds."
status=0
./prompt_fuzz -max_total_time="$seconds" -print_final_stats=1 corpus \
  >fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 fuzz.log
  echo "The fuzzer found a fault (status $status); whole output in $work/fuzz.log" >&2
  exit "$status"
fi
grep -E '^(#[0-9]+[[:space:]]+DONE |Done [0-9]+ runs|stat::)' fuzz.log
