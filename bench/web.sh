#!/usr/bin/env bash
# Weight and speed of the web page, synthra.html, in headless Chromium:
#   - its size, raw and gzipped (budget: under 300 kB gzipped);
#   - the time from opening it to synthra's first question (budget: under
#     300 ms, the median of 15 loads);
#   - a whole scripted synthra session in the page (answers sent as fast as
#     the page takes them) beside the same session of the console program,
#     both on the same frozen clock.
#
# Usage: bench/web.sh   (builds into build-bench-web/ beside bench/, or into
# $BENCH_DIR; exits 1 when a figure is over its budget)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=${BENCH_DIR:-$root/build-bench-web}

"$root/tools/install-missing" g++ cmake make faketime nlohmann-json3-dev emscripten node-acorn \
  chromium python3

jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$work"
cmake -S "$root" -B "$work/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYNTHRA_TESTS=OFF >/dev/null
cmake --build "$work/native" -j "$jobs" >/dev/null
NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$work/web" >/dev/null
cmake --build "$work/web" -j "$jobs" >/dev/null

faketime_lib=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n 1)
exec python3 "$here/web_bench.py" --page "$work/web/synthra.html" \
  --synthra "$work/native/synthra/synthra" --faketime "$faketime_lib" \
  --chromium "$(command -v chromium)"
