#!/usr/bin/env bash
# Builds Quorel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
if [ ! -x build/release/quorel ]; then
  echo "Quorel has no main window yet: only the statistic engine is built."
  echo "Scan a log on the console with: build/release/bench/scanfile LOG.adi"
  exit 0
fi
exec build/release/quorel "$@"
