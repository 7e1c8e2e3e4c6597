#!/usr/bin/env bash
# Builds Quorel and runs every test: the format check, the release build with warnings
# as errors (the program itself in a real window too), the Debian package (checked by
# lintian, installed, run by an ordinary user and removed again), the engine tests once
# more under a Turkish locale and once with the portable byte classification, the Windows
# program cross-built with its tests run under wine and its zip and installer made (the
# installer installed, used and removed under wine), the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short while. The builds are the
# presets of CMakePresets.json, so an IDE builds what this builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

fuzz_seconds=${QUOREL_FUZZ_SECONDS:-30}

echo "== the format: every source as clang-format would write it"
find . \( -path ./build -o -path ./dist -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

echo "== release build"
cmake --preset release
cmake --build --preset release
ctest --preset release

if [ "$(id -u)" -eq 0 ]; then
  echo "== the file writer as an ordinary user, whom a read-only file stops"
  setpriv --reuid=65534 --regid=65534 --clear-groups build/release/tests/engine_tests --gtest_filter='TextWriter*:SettingsPlace*'
fi

echo "== the Linux package"
bash scripts/linux-package.sh

echo "== engine tests under tr_TR.UTF-8"
LC_ALL=tr_TR.UTF-8 ctest --preset engine

echo "== the portable byte classification, as processors without SSE2 run it"
cmake --preset portable
cmake --build --preset portable
ctest --preset portable

echo "== the Windows program, its tests under wine, its zip and its installer"
bash scripts/windows.sh

echo "== sanitizers"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

echo "== fuzzing, ${fuzz_seconds}s per target"
for target in build/sanitize/fuzz/fuzz_*; do
  corpus=$(mktemp -d) log=$(mktemp)
  status=0
  "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "fuzz/seeds/$(basename "$target")" >"$log" 2>&1 || status=$?
  tail -n 12 "$log"
  # How far it reached: the edges and features of the code it drives, and its pace.
  sed -n 's/^#\([0-9]*\)[[:space:]]*DONE[[:space:]]*cov: \([0-9]*\) ft: \([0-9]*\).* exec\/s: \([0-9]*\).*/'"$(basename "$target")"': \2 edges, \3 features, \1 runs, \4 runs\/s/p' "$log"
  rm -rf "$corpus" "$log"
  [ "$status" -eq 0 ] || exit "$status"
done
echo "all tests passed"
