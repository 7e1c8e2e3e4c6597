#!/usr/bin/env bash
# Takes the README's screenshots: both windows after a scan of a generated log of 3000
# QSOs, on a virtual display with openbox's title bars.
#
#   bash scripts/screenshots.sh [OUTPUT_FOLDER]    (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh imagemagick
out=$(realpath -m "${1:-docs/screenshots}")
mkdir -p "$out"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target quorel genlog

source tests/e2e/x11.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/quorel-XXXXXX")
x11_start
trap 'kill "${pid:-}" 2>/dev/null; x11_stop; rm -rf "$work"' EXIT
mkdir "$work/logs"
cp build/release/quorel "$work/"
build/release/bench/genlog 3000 "$work/logs/station.adi"
printf '[Files]\r\nSource=%s\r\n' "$work/logs/station.adi" >"$work/quorel.ini"

cd "$work"
./quorel &
pid=$!
main=$(x11_wait_window Quorel)
x11_keys "$main" Return # Start
ready=$(x11_wait_window Information)
x11_keys "$ready" Return
x11_wait_hidden "$ready"
sleep 0.5 # let the last paint land
import -frame -window "$main" "$out/main-window.png"
x11_keys "$main" Return # Details
listing=$(x11_wait_window "IOTA listing")
sleep 0.5
import -frame -window "$listing" "$out/listing-window.png"
echo "written: $out/main-window.png $out/listing-window.png"
