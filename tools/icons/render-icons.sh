#!/usr/bin/env bash
# Renders every application icon from icons/icon.svg (needs rsvg-convert, png2icns and ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../../icons"
render() { rsvg-convert -w "$1" -h "$1" icon.svg -o "$2"; }
render 32 32x32.png
render 128 128x128.png
render 256 128x128@2x.png
render 512 icon.png
render 1024 ../frontend/public/kz-icon.png
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 24 32 48 64 256; do render "$size" "$tmp/$size.png"; done
/usr/bin/convert "$tmp"/16.png "$tmp"/24.png "$tmp"/32.png "$tmp"/48.png "$tmp"/64.png "$tmp"/256.png icon.ico
for size in 16 32 128 256 512; do render "$size" "$tmp/icns-$size.png"; done
png2icns icon.icns "$tmp"/icns-16.png "$tmp"/icns-32.png "$tmp"/icns-128.png "$tmp"/icns-256.png "$tmp"/icns-512.png >/dev/null
