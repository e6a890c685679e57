#!/usr/bin/env bash
# Installs what the tests need (only what is missing), builds both programs
# twice -- normally and with AddressSanitizer and UndefinedBehaviorSanitizer --
# and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make libgtest-dev faketime)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
fi

jobs=$(nproc 2>/dev/null || echo 2)
for variant in normal sanitized; do
  dir=build
  flags=()
  if [ "$variant" = sanitized ]; then
    dir=build-san
    flags=(-DSANITIZE=ON)
  fi
  echo "== $variant build in $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
echo "All tests passed, normal and sanitized."
