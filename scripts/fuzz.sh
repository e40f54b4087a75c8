#!/usr/bin/env bash
# Builds the fuzzers with clang, replays the committed corpus, then fuzzes each target.
# Usage: scripts/fuzz.sh [seconds per target, 60 by default]
# New inputs and any crashing input land in build-fuzz/, never in the committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_pass fuzz_number_text fuzz_csv)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVANTA_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    found=build-fuzz/corpus/$target
    mkdir -p "$found"
    build-fuzz/bin/"$target" -runs=0 fuzz/corpus/"$target"
    build-fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix=build-fuzz/ "$found" fuzz/corpus/"$target"
done
