#!/usr/bin/env bash
# Draws docs/drawings.png: every picture, icon and the cursor of drawings/ at its size, with
# its name, on the offscreen platform.
# Usage: docs/make-contact-sheet.sh [BUILD_DIR] [DEVICE_PIXEL_RATIO]   (default: build 1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ratio=${2:-1}
out=docs/drawings.png
[ "$ratio" = 1 ] || out=docs/drawings@${ratio}x.png

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target korvanta_contact_sheet >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bin/korvanta_contact_sheet" "$out" "$ratio"
echo "$out"
