#!/usr/bin/env bash
# Start-up of KORVANTA against a window of the splash screen's size that shows only the splash's
# texts, drawn by Qt, the floor for a first frame that shows them; the same window empty is a
# second reference. The time from exec to the first frame on screen and the peak memory at the
# splash, under Xvfb on the xcb platform, the programs alternated; then KORVANTA's peak memory
# after a whole pass with both picture screens open, driven with xdotool. Adds the figures to
# bench/RESULTS.md and prints the verdicts on the targets.
# Usage: bench/startup.sh [RUNS]   (RUNS pairs, 25 unless given)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-25}

install_bench_deps
build_targets korvanta bare_window text_window first_frame
bin=$build/bin
start_xvfb
export QT_QPA_PLATFORM=xcb

# One start: "milliseconds kilobytes". The memory is read once the splash has settled.
measure() {
    "$bin/first_frame" 500 "$bin/$1" | sed -E 's/first_frame_ms=([^ ]*) vmhwm_kb=(.*)/\1 \2/'
}

programs=(bare_window korvanta text_window)
for program in "${programs[@]}"; do measure "$program" >/dev/null; done # fills the file cache
samples=$(mktemp)
for round in $(seq "$runs"); do
    # Each round starts with another program, so that none always follows the same one.
    declare -A got=()
    for k in 0 1 2; do
        program=${programs[$(((round + k) % 3))]}
        got[$program]=$(measure "$program")
    done
    # bare ms, kB, korvanta ms, kB, text window ms, kB
    echo "${got[bare_window]} ${got[korvanta]} ${got[text_window]}" >>"$samples"
    unset got
done

# A whole pass as a user makes it, up to both picture screens open.
XDG_RUNTIME_DIR=$runtime_dir "$bin/korvanta" &
program_pid=$!
program=$program_pid
pass_to_picture_screens
pass_kb=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
kill "$program_pid"
program_pid=

column() { awk -v c="$1" '{print $c}' "$samples" | median; }
bare_ms=$(column 1) bare_kb=$(column 2) korvanta_ms=$(column 3) korvanta_kb=$(column 4)
text_ms=$(column 5) text_kb=$(column 6)
# KORVANTA against the text window within each round: column $1 over column $2.
pair_ratios() { awk -v k="$1" -v t="$2" '{printf "%.4f\n", $k / $t}' "$samples"; }
time_ratios=$(pair_ratios 3 5) memory_ratios=$(pair_ratios 4 6)
pairs() { # median (lowest to highest)
    printf '%.3f (%.3f to %.3f)' "$(echo "$1" | median)" "$(echo "$1" | sort -g | head -1)" \
        "$(echo "$1" | sort -g | tail -1)"
}
time_median=$(echo "$time_ratios" | median) memory_median=$(echo "$memory_ratios" | median)
divide() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit ? "met" : "missed")}'; }
limit=1.05

entry=$(mktemp)
{
    run_heading
    echo
    echo "$runs starts of each, alternated; medians. The text window shows the splash screen's texts"
    echo "drawn by Qt and nothing else, the floor for a first frame that shows them; the bare window"
    echo "is the same window empty."
    echo
    echo "| | text window | KORVANTA | KORVANTA ÷ text window, pairs: median (range) | target | bare window | KORVANTA ÷ bare |"
    echo "|---|---|---|---|---|---|---|"
    printf '| exec to first frame (ms) | %.1f | %.1f | %s | ≤ %s: %s | %.1f | %s |\n' \
        "$text_ms" "$korvanta_ms" "$(pairs "$time_ratios")" "$limit" \
        "$(verdict "$time_median" "$limit")" "$bare_ms" "$(divide "$korvanta_ms" "$bare_ms")"
    printf '| peak memory at the splash, VmHWM (MB) | %s | %s | %s | ≤ %s: %s | %s | %s |\n' \
        "$(mb "$text_kb")" "$(mb "$korvanta_kb")" "$(pairs "$memory_ratios")" "$limit" \
        "$(verdict "$memory_median" "$limit")" "$(mb "$bare_kb")" "$(divide "$korvanta_kb" "$bare_kb")"
    printf '| peak memory after a whole pass, both picture screens open (MB) | | %s | | | | |\n' \
        "$(mb "$pass_kb")"
    echo
    printf "Targets, on the median of the pairs: first frame within %s × the text window's (%s), peak memory at the splash within %s × the text window's (%s).\n" \
        "$limit" "$(verdict "$time_median" "$limit")" "$limit" "$(verdict "$memory_median" "$limit")"
} >"$entry"
record "Start-up" "$entry"
rm -f "$entry" "$samples"
