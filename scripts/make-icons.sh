#!/usr/bin/env bash
# Renders the icon, drawn once in resources/quorel.svg, for the desktops' icon theme (the
# PNG sizes they ask for, beside the SVG itself) and for the Windows installer (an .ico of
# 16, 32, 48 and 256 pixels, and the pictures of its pages: the welcome and finish pages'
# side picture, 164 x 314, and the header's, 150 x 57, as 24-bit BMPs). The renders are kept in git: run this again when the SVG
# changes. The executable keeps its own 32 x 32, 16-colour picture, resources/quorel.ico.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh librsvg2-bin imagemagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" resources/quorel.svg --output "$work/$size.png"
done
for size in 32 48 64 128 256; do
  convert "$work/$size.png" -strip "PNG32:packaging/linux/icons/${size}x${size}.png"
done
convert "$work/16.png" "$work/32.png" "$work/48.png" "$work/256.png" packaging/windows/quorel-setup.ico
# The side picture: the icon on the sea's blue, fading to white at the foot.
rsvg-convert --width 128 --height 128 resources/quorel.svg --output "$work/side-icon.png"
convert -size 164x314 gradient:'#1f5fbf'-white "$work/side-icon.png" -gravity north -geometry +0+40 -composite \
  -alpha off -type TrueColor "BMP3:packaging/windows/installer-side.bmp"
# The header's: the icon at the right on the header's white.
convert -size 150x57 xc:white "$work/48.png" -gravity east -geometry +6+0 -composite \
  -alpha off -type TrueColor "BMP3:packaging/windows/installer-header.bmp"
