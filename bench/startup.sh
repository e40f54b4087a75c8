#!/usr/bin/env bash
# Start-up of KORVANTA against an empty Qt window of the splash screen's size: the time from
# exec to the first frame on screen and the peak memory at the splash, under Xvfb on the xcb
# platform, the programs alternated; then KORVANTA's peak memory after a whole pass with both
# picture screens open, driven with xdotool. The same window with only the splash's texts on it
# shows what those texts cost in Qt. Adds the figures to bench/RESULTS.md.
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
ratios=$(awk '{printf "%.4f\n", $3 / $1}' "$samples")
ratio_median=$(echo "$ratios" | median)
ratio_low=$(echo "$ratios" | sort -g | head -1) ratio_high=$(echo "$ratios" | sort -g | tail -1)
divide() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
memory_ratio=$(divide "$korvanta_kb" "$bare_kb")
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit ? "met" : "missed")}'; }

entry=$(mktemp)
{
    run_heading
    echo
    echo "$runs starts of each, alternated; medians. The text window is the bare window with the"
    echo "splash screen's texts drawn on it by Qt: what a first frame that draws them costs."
    echo
    echo "| | bare window | KORVANTA | KORVANTA ÷ bare | target | text window | KORVANTA ÷ text window |"
    echo "|---|---|---|---|---|---|---|"
    printf '| exec to first frame (ms) | %.1f | %.1f | %.3f (pairs: median %.3f, %.3f to %.3f) | ≤ 1.10 (median of pairs): %s | %.1f | %.3f |\n' \
        "$bare_ms" "$korvanta_ms" "$(divide "$korvanta_ms" "$bare_ms")" \
        "$ratio_median" "$ratio_low" "$ratio_high" "$(verdict "$ratio_median" 1.10)" \
        "$text_ms" "$(divide "$korvanta_ms" "$text_ms")"
    printf '| peak memory at the splash, VmHWM (MB) | %s | %s | %s | ≤ 1.10: %s | %s | %s |\n' \
        "$(mb "$bare_kb")" "$(mb "$korvanta_kb")" "$memory_ratio" "$(verdict "$memory_ratio" 1.10)" \
        "$(mb "$text_kb")" "$(divide "$korvanta_kb" "$text_kb")"
    printf '| peak memory after a whole pass, both picture screens open (MB) | | %s | | | | |\n' \
        "$(mb "$pass_kb")"
} >"$entry"
record "Start-up" "$entry"
rm -f "$entry" "$samples"
