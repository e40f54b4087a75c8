# Shared by the benchmark scripts: the packages and Release build they need, and the record of
# every run in bench/RESULTS.md. Sourced, not run.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/xdriver.sh" # start_xvfb, and the whole pass for the memory after it
build=${BENCH_BUILD:-$repo/build-bench}
results=$repo/bench/RESULTS.md

# The program's own packages, then what only the benchmarks need.
install_bench_deps() {
    "$repo/scripts/install-deps.sh" run
    local wanted=(libbenchmark-dev libxcb-damage0-dev pkg-config xvfb xdotool x11-utils) missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

# Release build of the given targets, the benchmarks included.
build_targets() {
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANTA_BENCH=ON >/dev/null
    cmake --build "$build" -j"$(nproc)" --target "$@" >/dev/null
}

runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

# The heading of one run: when, on what, at which commit, and how busy the machine was.
run_heading() {
    local commit memory cpu dirty=""
    commit=$(git -C "$repo" rev-parse --short HEAD)
    git -C "$repo" diff --quiet HEAD -- core data drawings screens print bench ':!bench/RESULTS.md' ||
        dirty=" (with uncommitted changes)"
    memory=$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
    cpu=$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)
    echo "### $(date '+%Y-%m-%d %H:%M') · commit $commit$dirty"
    echo
    echo "$(nproc) cores ($cpu), $memory memory, load average $(cut -d' ' -f1-3 /proc/loadavg)."
}

# Adds the file $2 at the end of section "## $1" of RESULTS.md, creating either if need be.
# Other sections are left as they are.
record() {
    local section=$1 entry=$2
    [ -f "$results" ] || printf '# Benchmark results\n\nEvery run of a script in bench/ adds its figures to its own section, newest last.\n' >"$results"
    grep -qx "## $section" "$results" || printf '\n## %s\n' "$section" >>"$results"
    awk -v section="## $section" -v entry="$entry" '
        function add() {
            if (last != "") print ""
            while ((getline line < entry) > 0) { print line; last = line }
            added = 1
        }
        $0 == section { inside = 1; print; last = $0; next }
        inside && /^## / { add(); print ""; inside = 0 }
        { print; last = $0 }
        END { if (inside && !added) add() }
    ' "$results" >"$results.new"
    mv "$results.new" "$results"
    echo "Recorded in $results:"
    cat "$entry"
}

# The median of the numbers on standard input.
median() {
    sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
