#!/usr/bin/env bash
# Installs what the tests need (only what is missing), builds both programs
# twice with warnings as errors -- normally in build-test/ and with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-test-san/ --
# runs every test in both builds, the sanitized one with a bounded
# robustness campaign, fuzzes the prompt readers for 20 seconds, builds the
# web page (synthra.html) with emscripten in build-test-web/ and plays
# sessions in it in headless Chromium beside the console programs, with
# axe-core (npm, pinned by web/tests/package-lock.json) checking it,
# makes the .deb (the page included) and checks it with lintian, and makes
# it again in another folder to check that both builds give the same bytes.
# A build/ folder of one's own is never touched.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-missing g++ cmake make pkg-config libgtest-dev faketime git file dpkg-dev lintian \
  nlohmann-json3-dev libzip-dev unzip python3 python3-jsonschema chromium poppler-utils \
  emscripten node-acorn bash-completion

# The package's archive takes the modes of the files CPack writes.
umask 022
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}  # JOBS=n to share the machine
configure() {  # configure FOLDER OPTION...
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

for variant in normal sanitized; do
  dir=build-test
  flags=()
  if [ "$variant" = sanitized ]; then
    dir=build-test-san
    flags=(-DSANITIZE=ON)
  fi
  echo "== $variant build in $dir"
  configure "$dir" -DSYNTHRA_TESTS=ON "${flags[@]}"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
done

echo "== fuzzing the prompt readers"
FUZZ_DIR=$PWD/build-test-fuzz fuzz/run.sh 20

echo "== the web page's parts, under Node's test runner"
node --test web/tests/page_parts_test.js

echo "== the web page, in headless Chromium beside the console programs"
NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-test-web -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-test-web -j "$jobs"
faketime_lib=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n 1)
sheet_tool=()  # the printable sheet must be synthra-sheet's, where it is built
[ ! -x build-test/synthra-sheet/synthra-sheet ] ||
  sheet_tool=(--sheet-tool build-test/synthra-sheet/synthra-sheet)
# The page's crowds must be synthra-crowd's.
[ ! -x build-test/synthra-crowd/synthra-crowd ] ||
  sheet_tool+=(--crowd-tool build-test/synthra-crowd/synthra-crowd)
# axe-core, at the version and integrity web/tests/package-lock.json pins,
# installed in the build (never in the source tree) when missing.
axe=build-test-web/axe/node_modules/axe-core/axe.min.js
if [ ! -f "$axe" ] || ! cmp -s web/tests/package-lock.json build-test-web/axe/package-lock.json; then
  command -v npm >/dev/null || tools/install-missing npm
  mkdir -p build-test-web/axe
  cp web/tests/package.json web/tests/package-lock.json build-test-web/axe/
  (cd build-test-web/axe && npm ci --ignore-scripts --no-audit --no-fund)
fi
python3 web/tests/browser_test.py --page build-test-web/synthra.html \
  --synthra build-test/synthra/synthra --fateline build-test/fateline/fateline \
  --faketime "$faketime_lib" --chromium "$(command -v chromium)" "${sheet_tool[@]}" \
  --axe "$axe"
page=$PWD/build-test-web/synthra.html

# The package, made from a folder's build; prints its path.
package() {
  rm -f "$1"/*.deb
  (cd "$1" && cpack -G DEB >/dev/null)
  ls "$1"/*.deb
}
echo "== the package, with the web page, checked by lintian"
cmake -S . -B build-test -DSYNTHRA_WEB_PAGE="$page" >/dev/null
deb=$(package build-test)
# lintian leaves caches in the temporary directory: give it one of its own.
lintian_tmp=$(mktemp -d)
TMPDIR=$lintian_tmp lintian --fail-on error,warning "$deb"
rm -rf "$lintian_tmp"
echo "$deb: no lintian error or warning"

echo "== the package again, in another folder"
rm -rf build-test-again
configure build-test-again -DSYNTHRA_TESTS=OFF -DSYNTHRA_WEB_PAGE="$page"
again=$(package build-test-again)
cmp "$deb" "$again"
echo "$again: the same bytes"

echo "All tests passed, normal and sanitized; the package is clean and reproducible; the web page plays as the console does."
