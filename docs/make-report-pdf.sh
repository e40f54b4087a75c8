#!/usr/bin/env bash
# Prints the report of a real pass ("GP", a group-3 spring): the installed program driven in a
# private X server, printing through a private CUPS scheduler (tests/print/cups-server.sh) onto
# a Generic PDF queue. Keeps what the printer received as docs/report.pdf, with its page as
# docs/report.png.
# Usage: docs/make-report-pdf.sh [BUILD_DIR]   (default build; needs root for the scheduler)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

harness=tests/print/cups-server.sh
work=$(mktemp -d /tmp/korvanta-report.XXXXXX)
state=$work/cups.env
trap 'bash "$harness" stop "$state"; rm -rf "$work"' EXIT
bash "$harness" start "$state"

KORVANTA_CUPS_STATE=$state KORVANTA_E2E_KEEP_PDF=$PWD/docs/report.pdf \
    python3 tests/e2e/drive.py "$build" print "GP, group 3, 2.6 segments round to 3"
pdftoppm -png -r 120 -singlefile docs/report.pdf docs/report
echo "docs/report.pdf, docs/report.png: $(pdfinfo docs/report.pdf | grep -E '^Pages' | tr -s ' ')"
