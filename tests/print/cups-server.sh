#!/usr/bin/env bash
# A private CUPS scheduler for tests and scripts that print. It runs from a fresh folder under
# /tmp with its own socket, configuration, spool, cache, state and logs, and touches nothing of
# the system's CUPS (which need not be running). Needs root, cupsd, lpadmin and cups-filters.
#
#   cups-server.sh start STATE            start a scheduler; STATE is a file it writes:
#                                           CUPS_SERVER=<socket>  KORVANTA_CUPS_ROOT=<folder>
#                                           KORVANTA_CUPS_OUT=<folder>  KORVANTA_CUPS_PID=<pid>
#                                         A scheduler still recorded in STATE is stopped first.
#   cups-server.sh stop STATE             stop it by its PID (bounded) and remove its folder
#   cups-server.sh add-queue STATE NAME [LPADMIN_OPTION...]
#                                         a Generic PDF queue on A4 that keeps the text, printing
#                                         to $KORVANTA_CUPS_OUT/NAME.pdf (each job overwrites it);
#                                         options such as -o PageSize=Letter go to lpadmin
#   cups-server.sh set-default STATE NAME
#   cups-server.sh remove-queue STATE NAME
#   cups-server.sh wait-idle STATE [SEC]  wait until no job is pending (default 20 s)
#   cups-server.sh run STATE CMD [ARG..]  run CMD as a client of the scheduler: CUPS_SERVER set,
#                                         LPDEST and PRINTER unset (they would override the
#                                         default queue for every CUPS client, Qt included)
#
# A program under test needs nothing of its own: run it through `run`, or export CUPS_SERVER
# from STATE (`set -a; . STATE; set +a`). In CTest, tests/print registers the fixture
# `cups_server` (start and stop as setup and cleanup) and passes STATE's path to the tests in
# KORVANTA_CUPS_STATE; a test that uses it needs FIXTURES_REQUIRED cups_server and
# RESOURCE_LOCK cups_server, since tests share the one scheduler and its default queue.
set -euo pipefail

die() {
    echo "cups-server.sh: $*" >&2
    exit 1
}

[ $# -ge 2 ] || die "usage: cups-server.sh start|stop|add-queue|set-default|remove-queue|wait-idle|run STATE ..."
command=$1
state=$2
shift 2

load_state() {
    [ -f "$state" ] || die "no scheduler recorded in $state (run start first)"
    CUPS_SERVER='' KORVANTA_CUPS_ROOT='' KORVANTA_CUPS_OUT='' KORVANTA_CUPS_PID=''
    # shellcheck disable=SC1090
    . "$state"
    export CUPS_SERVER
    unset LPDEST PRINTER
}

running() {
    local status
    status=$(sed 's/.*) \(.\).*/\1/' "/proc/$1/stat" 2>/dev/null) && [ "$status" != Z ]
}

# The recorded PID is still our cupsd, not a PID used again since.
our_scheduler() {
    running "$1" && tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | grep -qF "$2/cupsd.conf"
}

stop_scheduler() {
    local pid=$1 root=$2
    if [ -n "$pid" ] && our_scheduler "$pid" "$root"; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            running "$pid" || break
            sleep 0.1
        done
        if running "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
            sleep 0.2
        fi
    fi
    case "$root" in /tmp/korvanta-cups.*) rm -rf "$root" ;; esac
}

# Every client call is bounded: a scheduler that accepts and never answers would block it.
client() { timeout 20 "$@"; }

case "$command" in
start)
    [ "$(id -u)" -eq 0 ] || die "the scheduler needs root"
    if [ -f "$state" ]; then
        load_state
        stop_scheduler "$KORVANTA_CUPS_PID" "$KORVANTA_CUPS_ROOT"
        rm -f "$state"
    fi
    root=$(mktemp -d /tmp/korvanta-cups.XXXXXX)
    # Filters run as lp and must reach the spool below the root.
    chmod 755 "$root"
    mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/out"
    cat >"$root/cupsd.conf" <<EOF
Listen $root/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$root/cups-files.conf" <<EOF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
FileDevice Yes
EOF
    setsid cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" \
        </dev/null >"$root/log/cupsd.out" 2>&1 &
    pid=$!
    # Recorded at once, so that stop finds the scheduler even if this start is cut short.
    printf 'CUPS_SERVER=%s\nKORVANTA_CUPS_ROOT=%s\nKORVANTA_CUPS_OUT=%s\nKORVANTA_CUPS_PID=%s\n' \
        "$root/cups.sock" "$root" "$root/out" "$pid" >"$state"
    load_state
    deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ] && running "$pid"; do
        timeout 2 lpstat -r 2>/dev/null | grep -q "scheduler is running" && exit 0
        sleep 0.1
    done
    cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
    stop_scheduler "$pid" "$root"
    rm -f "$state"
    die "cupsd did not come up"
    ;;
stop)
    [ -f "$state" ] || exit 0
    load_state
    stop_scheduler "$KORVANTA_CUPS_PID" "$KORVANTA_CUPS_ROOT"
    rm -f "$state"
    ;;
add-queue)
    [ $# -ge 1 ] || die "usage: add-queue STATE NAME [LPADMIN_OPTION...]"
    load_state
    name=$1
    shift
    # "Printer drivers are deprecated" on stderr is expected.
    client lpadmin -p "$name" -E -v "file://$KORVANTA_CUPS_OUT/$name.pdf" \
        -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=A4 "$@" 2>/dev/null
    ;;
set-default)
    [ $# -eq 1 ] || die "usage: set-default STATE NAME"
    load_state
    client lpadmin -d "$1"
    ;;
remove-queue)
    [ $# -eq 1 ] || die "usage: remove-queue STATE NAME"
    load_state
    client lpadmin -x "$1"
    ;;
wait-idle)
    load_state
    seconds=${1:-20}
    deadline=$((SECONDS + seconds))
    while :; do
        jobs=$(timeout "$seconds" lpstat -o) || die "lpstat failed"
        [ -z "$jobs" ] && exit 0
        [ $SECONDS -lt $deadline ] || break
        sleep 0.1
    done
    die "jobs still pending after $seconds s: $jobs"
    ;;
run)
    [ $# -ge 1 ] || die "usage: run STATE CMD [ARG...]"
    load_state
    exec "$@"
    ;;
*)
    die "unknown command $command"
    ;;
esac
