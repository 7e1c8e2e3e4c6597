#!/usr/bin/env bash
# Builds Quorel and runs every test: the release build with warnings as errors (the
# program itself in a real window too), the engine tests once more under a Turkish locale
# and once with the portable byte classification, the Windows program cross-built with
# its tests run under wine, the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

fuzz_seconds=${QUOREL_FUZZ_SECONDS:-60}

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOREL_WERROR=ON
cmake --build build/release
ctest --test-dir build/release --output-on-failure --no-tests=error

if [ "$(id -u)" -eq 0 ]; then
  echo "== the file writer as an ordinary user, whom a read-only file stops"
  setpriv --reuid=65534 --regid=65534 --clear-groups build/release/tests/engine_tests --gtest_filter='TextWriter*'
fi

echo "== engine tests under tr_TR.UTF-8"
LC_ALL=tr_TR.UTF-8 ctest --test-dir build/release -L engine --output-on-failure --no-tests=error

echo "== the portable byte classification, as processors without SSE2 run it"
cmake -S . -B build/portable -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOREL_WERROR=ON \
  -DQUOREL_PORTABLE_BYTEBLOCK=ON -DQUOREL_BENCH=OFF
cmake --build build/portable --target engine_tests
ctest --test-dir build/portable -L engine --output-on-failure --no-tests=error

echo "== the Windows program, its tests under wine, and its zip"
bash scripts/windows.sh

echo "== sanitizers"
CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOREL_WERROR=ON -DQUOREL_SANITIZE=ON -DQUOREL_FUZZ=ON -DQUOREL_BENCH=OFF
cmake --build build/sanitize
ctest --test-dir build/sanitize --output-on-failure --no-tests=error

echo "== fuzzing, ${fuzz_seconds}s per target"
for target in build/sanitize/fuzz/fuzz_*; do
  corpus=$(mktemp -d)
  "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "fuzz/seeds/$(basename "$target")" 2>&1 | tail -n 12
  rm -rf "$corpus"
done
echo "all tests passed"
