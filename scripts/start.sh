#!/usr/bin/env bash
# Builds Quorel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset program
cmake --build --preset program
exec build/program/quorel "$@"
