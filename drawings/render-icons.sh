#!/usr/bin/env bash
# Renders the hand-drawn 16 and 32 pixel program icons from their SVGs to the PNGs that the
# program and the desktop use. Run after changing drawings/icons/korvanta-16.svg or -32.svg
# (or tools/pixel_art.py, then tools/generate.py first).
# Usage: drawings/render-icons.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target korvanta_svg_to_png >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
for size in 16 32; do
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bin/korvanta_svg_to_png" \
        "drawings/icons/korvanta-$size.svg" "$size" "drawings/icons/korvanta-$size.png"
done
