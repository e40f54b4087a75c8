#!/usr/bin/env bash
# The calculation core alone, with Google Benchmark, on the data file's tables held in memory.
# Adds the figures to bench/RESULTS.md.
# Usage: bench/core.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_bench_deps
build_targets bench_core
csv=$(mktemp)
"$build/bin/bench_core" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$csv"

entry=$(mktemp)
{
    run_heading
    echo
    echo "Google Benchmark, 10 repetitions; wall time per call."
    echo
    echo "| step | median (ns) | spread (stddev, ns) |"
    echo "|---|---|---|"
    awk -F, '
        $1 ~ /_median"?$/ { name = $1; gsub(/"|_median/, "", name); median[name] = $3; order[++n] = name }
        $1 ~ /_stddev"?$/ { name = $1; gsub(/"|_stddev/, "", name); spread[name] = $3 }
        END { for (k = 1; k <= n; ++k) printf "| %s | %.1f | %.1f |\n", order[k], median[order[k]], spread[order[k]] }
    ' "$csv"
    echo
    awk -F, '
        $1 ~ /^"?calculation</ && $1 ~ /_median"?$/ { worst = $3 > worst ? $3 : worst }
        END { printf "Target: the calculation (choice of table, spring lookup, geometry, forces) under 1 µs per pass on either table: %s (slower of the two: %.0f ns).\n", (worst < 1000 ? "met" : "missed"), worst }
    ' "$csv"
} >"$entry"
record "Core" "$entry"
rm -f "$entry" "$csv"
