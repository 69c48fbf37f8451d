#!/usr/bin/env bash
# Renders the icon's PNG sizes from galaxy-rotation.svg; run it after changing the SVG and commit the
# PNGs. Needs rsvg-convert (Debian package librsvg2-bin), which the build itself does not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$here/galaxy-rotation-$size.png" \
        "$here/galaxy-rotation.svg"
done
