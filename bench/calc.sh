#!/usr/bin/env bash
# korvanta-calc --csv: rows a second on one core, and whether its memory stays flat from
# 10,000 to 1,000,000 rows. Adds the figures to bench/RESULTS.md.
# Usage: bench/calc.sh [RUNS]   (5 timed runs of 1,000,000 rows by default)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-5}

install_bench_deps
build_targets korvanta-calc calc_rows
work=$(mktemp -d)
trap 'rm -rf "$work"; cleanup' EXIT
"$build/bin/calc_rows" 10000 >"$work/10k.csv"
"$build/bin/calc_rows" 1000000 >"$work/1m.csv"
# The last core, where the tool runs alone among the machine's other work as far as it can.
core=$(($(nproc) - 1))

# Runs korvanta-calc --csv on a file, output to /dev/null, pinned to one core; prints the wall
# time and processor time in seconds and the peak resident memory in kB (VmHWM, as getrusage
# reports it for the finished process).
measure() {
    python3 - "$core" "$build/bin/korvanta-calc" "$1" <<'PY'
import resource, subprocess, sys, time
core, program, csv = sys.argv[1:]
start = time.perf_counter()
with open("/dev/null", "wb") as null:
    status = subprocess.run(["taskset", "-c", core, program, "--csv", csv], stdout=null).returncode
wall = time.perf_counter() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
if status != 0:
    sys.exit(f"korvanta-calc --csv {csv} ended with {status}")
print(f"{wall:.3f} {usage.ru_utime + usage.ru_stime:.3f} {usage.ru_maxrss}")
PY
}

measure "$work/1m.csv" >/dev/null # fills the file cache
for _ in $(seq "$runs"); do measure "$work/1m.csv"; done >"$work/runs"
small=$(measure "$work/10k.csv" | cut -d' ' -f3)
large=$(measure "$work/1m.csv" | cut -d' ' -f3)
wall=$(cut -d' ' -f1 "$work/runs" | median)
processor=$(cut -d' ' -f2 "$work/runs" | median)

entry=$(mktemp)
{
    run_heading
    echo
    echo "korvanta-calc --csv on rows from calc_rows (every design computed, so every row scans the"
    echo "coefficient table), output to /dev/null, pinned to one core; median of $runs runs of"
    echo "1,000,000 rows."
    echo
    echo "| | figure | target |"
    echo "|---|---|---|"
    awk -v wall="$wall" -v cpu="$processor" 'BEGIN {
        rate = 1000000 / wall
        printf "| rows a second | %.0f (%.3f s wall, %.3f s processor) | ≥ 100,000: %s |\n", rate, wall, cpu, (rate >= 100000 ? "met" : "missed")
    }'
    awk -v small="$small" -v large="$large" 'BEGIN {
        printf "| peak memory, VmHWM: 10,000 rows, 1,000,000 rows (MB) | %.1f, %.1f | flat, within 1 MB: %s |\n", small / 1024, large / 1024, (large - small <= 1024 ? "met" : "missed")
    }'
} >"$entry"
record "Command line" "$entry"
rm -f "$entry"
