#!/usr/bin/env bash
# Prints the report through a private CUPS scheduler (tests/print/cups-server.sh) onto a
# Generic PDF queue and keeps what the printer received as docs/report.pdf, with its page as
# docs/report.png.
# Usage: docs/make-report-pdf.sh [LABELS [BUILD_DIR]]
#   LABELS     a file of LabelN=text lines, one per label of the results screen, the text
#              taken verbatim after the first '=' (blanks kept); default docs/report-labels.txt
#   BUILD_DIR  default build
set -euo pipefail
cd "$(dirname "$0")/.."
labels=$(realpath "${1:-docs/report-labels.txt}")
build=${2:-build}

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target korvanta_print_labels >/dev/null

harness=tests/print/cups-server.sh
work=$(mktemp -d /tmp/korvanta-report.XXXXXX)
state=$work/cups.env
trap 'bash "$harness" stop "$state"; rm -rf "$work"' EXIT
bash "$harness" start "$state"
bash "$harness" add-queue "$state" Report
bash "$harness" set-default "$state" Report

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
    bash "$harness" run "$state" "$build/bin/korvanta_print_labels" "$labels"
bash "$harness" wait-idle "$state"

# shellcheck disable=SC1090
out=$(. "$state" && echo "$KORVANTA_CUPS_OUT")
install -m 644 "$out/Report.pdf" docs/report.pdf
pdftoppm -png -r 120 -singlefile docs/report.pdf docs/report
echo "docs/report.pdf, docs/report.png: $(pdfinfo docs/report.pdf | grep -E '^Pages' | tr -s ' ')"
