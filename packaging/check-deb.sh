#!/usr/bin/env bash
# Builds the Debian package from a built tree, shows its control data, installs it with apt-get,
# starts the installed program in a private Xvfb until its splash screen is on view, then
# removes the package with --purge and checks that nothing of it is left.
# Usage: sudo packaging/check-deb.sh BUILD_DIR   (needs cpack, dpkg-dev, file, xvfb, xdotool)
# It installs into the system, so it needs root, as CI has on its throwaway machine. Without
# root, or with a korvanta package on the machine that it did not install, it checks nothing
# and fails, saying why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: check-deb.sh BUILD_DIR}" && pwd)
export DEBIAN_FRONTEND=noninteractive

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
not_checked="the package was not built, installed, started or removed"

[ "$(id -u)" -eq 0 ] || fail "$not_checked: installing it needs root (sudo $0 $1 runs it)"
missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps file Xvfb xdotool; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] ||
    fail "$not_checked: ${missing[*]} missing (scripts/install-deps.sh test installs them)"

# Two checks on one machine would install and purge the one package under each other's hands:
# they take turns. Anything else that installs packages meanwhile holds dpkg's lock, which
# apt-get waits for below instead of failing at once.
exec 9>/run/lock/korvanta-check-deb.lock
flock -w 120 9 || fail "$not_checked: another check of it still runs after 120 s"
status=$(dpkg-query -W -f='${db:Status-Status}' korvanta 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    fail "$not_checked: korvanta $(dpkg-query -W -f='${Version}' korvanta) is on this machine" \
        "($status) and this check would remove it; remove it first with" \
        "sudo apt-get remove --purge korvanta"
fi

work=$(mktemp -d /tmp/korvanta-deb.XXXXXX)
# apt's download user reads the package from here.
chmod 755 "$work"
installed=0 xvfb='' program=''
cleanup() {
    local status=$?
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    if [ "$installed" = 1 ] && ! timeout 120 apt-get -o DPkg::Lock::Timeout=60 \
        remove --purge -y -qq korvanta >"$work/purge.log" 2>&1; then
        echo "FAIL: korvanta is left installed ($(cat "$work/purge.log")); remove it with" \
            "sudo apt-get remove --purge korvanta" >&2
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
# Polls a condition given as a command, every 0.1 s for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# cpack first brings the build up to date, so that the package holds what the sources say.
timeout 240 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed or took over 240 s: $(tail -20 "$work/cpack.log")"
deb=$work/korvanta_1.0.0_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
dpkg-deb --info "$deb"

depends=$(dpkg-deb --field "$deb" Depends)
for name in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins \
    libsqlite3-0 libcups2 fonts-liberation fonts-dejavu-core; do
    [[ ", $depends," == *", $name "* || ", $depends," == *", $name,"* ]] ||
        fail "Depends does not name $name: $depends"
done
if ! diff -u <(sed 's|^|/usr/|' "$here/installed-files.txt") \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' | grep -v '/$' | sort); then
    fail "the package's files differ from installed-files.txt under /usr (- expected, + packaged)"
fi

# Quiet unless it fails: dpkg's progress is noise in a test log.
apt_get() {
    timeout 120 apt-get -o DPkg::Lock::Timeout=60 "$@" >"$work/apt.log" 2>&1 ||
        fail "apt-get $*: $(cat "$work/apt.log")"
}
# No other check runs and korvanta was absent: whatever of it is on the machine from here on is
# this check's own, to be purged whatever happens.
installed=1
(cd "$work" && apt_get install -y --no-install-recommends "./$(basename "$deb")")
dpkg -L korvanta | grep -qx /usr/lib/korvanta/db1.mdb || fail "dpkg -L korvanta lacks the data file"
[ "$(command -v korvanta)" = /usr/bin/korvanta ] || fail "korvanta is not the command on the PATH"
[ "$(korvanta-calc --version)" = "korvanta-calc 1.0.0" ] ||
    fail "korvanta-calc is not the command on the PATH"
korvanta-calc --json 20.4 2 T 30 29 2 | grep -q '"status": "ok"' ||
    fail "the installed korvanta-calc does not compute a design"
dpkg -L korvanta | grep -qx /usr/share/man/man1/korvanta-calc.1.gz ||
    fail "dpkg -L korvanta lacks the manual page"

# Xvfb picks a free display itself and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 9>&- &
xvfb=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not come up"
export DISPLAY=:$(cat "$work/display")
mkdir -m 700 "$work/runtime"
# A session bus that does not exist keeps libdbus from launching one that would outlive the check.
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus \
    korvanta >"$work/program.log" 2>&1 9>&- &
program=$!
# The splash screen has no caption: X names the window after the program.
splash_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w")" = korvanta ] && return 0
    done
    kill -0 "$program" 2>/dev/null || fail "korvanta ended: $(cat "$work/program.log")"
    return 1
}
wait_for 10 splash_shown || fail "no splash screen within 10 s: $(cat "$work/program.log")"
echo "the installed korvanta shows its splash screen"
kill "$program"
wait_for 5 eval '! kill -0 "$program" 2>/dev/null' || fail "korvanta did not end on SIGTERM"
program=''

apt_get remove --purge -y korvanta
installed=0
if dpkg -L korvanta >/dev/null 2>&1; then fail "dpkg still lists files of korvanta"; fi
[ ! -e /usr/lib/korvanta ] || fail "/usr/lib/korvanta is left after the purge"
while read -r path; do
    [ ! -e "/usr/$path" ] && [ ! -L "/usr/$path" ] || fail "/usr/$path is left after the purge"
done <"$here/installed-files.txt"
echo "the package installs, starts and leaves nothing behind"
