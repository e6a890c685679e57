#!/usr/bin/env bash
# Weight and speed of the web page, synthra.html, in headless Chromium:
#   - its size, raw and gzipped (budget: under 300 kB gzipped, everything in it);
#   - the time from opening it to synthra's first question (budget: under
#     150 ms, the median of 15 loads);
#   - a whole scripted synthra session in the page (answers sent as fast as
#     the page takes them) beside the same session of the console program,
#     both on the same frozen clock.
#
# Usage: bench/web.sh   (builds into build-bench/ beside bench/, the page in
# its web/, or into $BENCH_DIR; exits 1 when a figure is over its budget)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench_tools="nlohmann-json3-dev emscripten node-acorn chromium python3"
. "$here/common.sh"

build_programs
NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$work/web" >/dev/null
cmake --build "$work/web" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

exec python3 "$here/web_bench.py" --page "$work/web/synthra.html" \
  --synthra "$work/build/synthra/synthra" --faketime "$faketime_lib" \
  --chromium "$(command -v chromium)"
