#!/usr/bin/env bash
# Renders the program's icon for the desktop's icon theme: the 32 x 32 picture as it is,
# and larger renderings of the same pixels (each pixel a square), for the sizes desktops
# ask for. Run it again when resources/quorel.ico changes; the PNGs are kept in git.
set -euo pipefail
cd "$(dirname "$0")/../.."
for size in 32 48 64 128 256; do
  convert resources/quorel.ico -filter point -resize "${size}x${size}" -strip \
    "PNG32:packaging/linux/icons/${size}x${size}.png"
done
