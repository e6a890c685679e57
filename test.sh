#!/usr/bin/env bash
# Installs what the tests need (only what is missing), builds both programs
# twice -- normally and with AddressSanitizer and UndefinedBehaviorSanitizer --
# runs every test in both builds, the sanitized one with a bounded
# robustness campaign, and fuzzes the prompt readers for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-missing g++ cmake make libgtest-dev faketime \
  nlohmann-json3-dev python3 python3-jsonschema chromium poppler-utils

jobs=$(nproc 2>/dev/null || echo 2)
for variant in normal sanitized; do
  dir=build
  flags=()
  if [ "$variant" = sanitized ]; then
    dir=build-san
    flags=(-DSANITIZE=ON)
  fi
  echo "== $variant build in $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
done
echo "== fuzzing the prompt readers"
fuzz/run.sh 20
echo "All tests passed, normal and sanitized."
