#!/usr/bin/env bash
# Latency of each button of one whole pass, measured inside the program's own test build on
# the offscreen platform. Adds the figures to bench/RESULTS.md.
# Usage: bench/handlers.sh [PASSES]   (1000 unless given)
set -euo pipefail
source "$(dirname "$0")/common.sh"
passes=${1:-1000}

install_bench_deps
build_targets bench_handlers
table=$(mktemp)
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bin/bench_handlers" "$passes" >"$table"

entry=$(mktemp)
{
    run_heading
    echo
    echo "Each button of a whole pass (Di 70, t 9: a group-3 spring; \"GP\"; Lo 40, Lp 38, 2.6"
    echo "segments, stroke 3), std::chrono::steady_clock around QTest::mouseClick; \"to idle\""
    echo "adds the painting and deleting that the event loop does next."
    echo
    cat "$table"
} >"$entry"
record "Handlers" "$entry"
rm -f "$entry" "$table"
