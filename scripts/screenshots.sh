#!/usr/bin/env bash
# Takes the README's screenshots: the windows after a scan of an invented log of 3000
# QSOs (scripts/sample-log.py), the Groups window with an invented IOTA directory of the
# same script (its Groups and Progress tabs), on a virtual display with openbox's title bars; once as drawn and once at a
# scale of 2, as on a high-density screen (the "-2x" files).
#
#   bash scripts/screenshots.sh [OUTPUT_FOLDER]    (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh imagemagick python3
out=$(realpath -m "${1:-docs/screenshots}")
mkdir -p "$out"

cmake --preset release >/dev/null
cmake --build --preset release --target quorel

source tests/e2e/x11.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/quorel-XXXXXX")
X11_SCREEN=2400x1800x24 x11_start
trap 'kill "${pid:-}" 2>/dev/null || true; x11_stop; rm -rf "$work"' EXIT
cp build/release/quorel build/release/quorel-windows.so "$work/"
python3 scripts/sample-log.py 3000 "$work/station.adi"
python3 scripts/sample-log.py --directory "$work/iota-groups.csv"

# The log should stand where a user keeps one, not in a temporary folder: in a mount
# namespace of its own the program sees a /home of its own with the log in it.
logs=/home/ham/logs
if unshare --mount true 2>/dev/null; then
  start_program() {
    QT_SCALE_FACTOR=$1 unshare --mount sh -c 'mount -t tmpfs tmpfs /home && mkdir -p "$1" &&
      cp "$2/station.adi" "$2/iota-groups.csv" "$1/" && exec "$2/quorel"' sh "$logs" "$work" &
    pid=$!
  }
else
  echo "no mount namespace here: the screenshots show a temporary folder" >&2
  logs=$work
  start_program() {
    QT_SCALE_FACTOR=$1 "$work/quorel" &
    pid=$!
  }
fi
printf '[Files]\r\nSource=%s\r\n[Groups]\r\ndirectory=%s\r\n' "$logs/station.adi" "$logs/iota-groups.csv" \
  >"$work/quorel.ini"

for scale in 1 2; do
  suffix=$([ "$scale" = 1 ] || echo "-${scale}x")
  start_program "$scale"
  main=$(x11_wait_window Quorel)
  x11_keys "$main" Return # Start
  ready=$(x11_wait_window Information)
  x11_keys "$ready" Return
  x11_wait_hidden "$ready"
  sleep 0.5 # let the last paint land
  import -frame -window "$main" "$out/main-window$suffix.png"
  x11_keys "$main" Return # Details
  listing=$(x11_wait_window "IOTA listing")
  sleep 0.5
  import -frame -window "$listing" "$out/listing-window$suffix.png"
  x11_keys "$listing" shift+Tab Return # Groups...
  groups=$(x11_wait_window "IOTA groups")
  x11_keys "$groups" Down Down Down # a group chosen: its QSOs below
  sleep 1
  import -frame -window "$groups" "$out/groups-window$suffix.png"
  x11_keys "$groups" alt+p # the Progress tab
  sleep 1
  import -frame -window "$groups" "$out/progress-tab$suffix.png"
  x11_keys "$groups" Escape
  x11_wait_hidden "$groups"
  x11_keys "$main" Tab Return # Info, after Details
  about=$(x11_wait_window "About QUOREL...")
  sleep 0.5
  import -frame -window "$about" "$out/about-box$suffix.png"
  x11_keys "$about" Return
  x11_wait_hidden "$about"
  x11_keys "$main" alt+F4
  x11_wait_exit "$pid"
done
echo "written: $(ls "$out")"
