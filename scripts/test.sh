#!/usr/bin/env bash
# Installs what the tests need, builds KORVANTA and runs every test: in the normal build, again
# with AddressSanitizer and UndefinedBehaviorSanitizer stopping at the first fault, then the
# fuzzers over their corpus and for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)

for preset in default sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done
scripts/fuzz.sh 60
