#!/usr/bin/env bash
# Takes a screenshot of every screen of one pass through KORVANTA ("GP", a group-3 spring),
# driving the real program in a private Xvfb with xdotool, into docs/screens/.
# Usage: docs/make-screenshots.sh [BUILD_DIR]   (needs xvfb, xdotool, x11-apps, imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screens
mkdir -p "$out"

display=99
while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1800x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$display
runtime=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$build/bin/korvanta" &
program=$!

# The window of that title, once it is on view; the splash screen's only title is the
# program's name, which it shows nowhere.
window() {
    local w
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
            [ "$(xdotool getwindowname "$w")" = "$1" ] && { echo "$w"; return; }
        done
        sleep 0.1
    done
    echo "no window \"$1\"" >&2
    return 1
}
# Qt leaves a window black when it is first mapped over another one under a bare Xvfb; a
# picture screen is moved into the free space beside the results screen, where it paints.
aside() { xdotool windowmove --sync "$1" 1230 "$2"; }
# Keys go to the focused window; xdotool's events sent to a window are ignored by Qt.
key() { xdotool windowfocus --sync "$1"; xdotool key "$2"; sleep 0.3; }
# The screen's pixels where the window lies: what a user sees of it, once it has painted.
shot() {
    sleep "${SHOT_DELAY:-0.8}"
    local x y width height
    eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "x=" $2+0}
        /Absolute upper-left Y/ {print "y=" $2+0} /Width/ {print "width=" $2+0}
        /Height/ {print "height=" $2+0}')"
    xwd -silent -root | /usr/bin/convert xwd:- -crop "${width}x${height}+${x}+${y}" +repage \
        "$out/$2.png"
}
# A click at a point given in twips of the design, inside window $1.
click() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; sleep 0.3; }
type_at() { click "$1" "$2" "$3"; xdotool type --delay 50 "$4"; }

w=$(window korvanta); shot "$w" splash
key "$w" a
w=$(window 'Maksimalne geometrijske mere'); shot "$w" tip
key "$w" Return

w=$(window 'KORVANTA - Ulazni podaci')
type_at "$w" 5226 1344 70      # Frame1 + Text1
type_at "$w" 5226 1824 9       # Frame1 + Text2
shot "$w" input
click "$w" 4686 6366           # cmdgrupa

w=$(window 'Dimenzije opruge prema DIN 2073 Standardu'); shot "$w" dimensions
click "$w" 4686 4506           # paket

w=$(window 'KORVANTA'); shot "$w" stacking
click "$w" 4656 2928           # Picture3, "GP"

w=$(window 'KORVANTA Parametri paketa')
type_at "$w" 5466 426 40       # Text1, Lo
type_at "$w" 5466 906 38       # Text3, Lp
type_at "$w" 5466 1386 2.6     # Text2, segments
type_at "$w" 5466 1866 3       # Text4, stroke
shot "$w" package
click "$w" 4386 3126           # Command2, "&Next"

w=$(window 'KORVANTA - Izvestaj'); shot "$w" results
click "$w" 8886 606            # Command1
w=$(window 'PRORACUN  Sema opterecenja'); aside "$w" 0; shot "$w" load-diagram
click "$w" 2766 4206           # cmdopk
w=$(window 'KORVANTA - Izvestaj')
click "$w" 8886 1326           # Command5
w=$(window 'GEOMETRIJSKE MERE OPRUGE'); aside "$w" 340; shot "$w" geometry
click "$w" 6666 1206           # Command1, "&Ok"
w=$(window 'KORVANTA - Izvestaj')
click "$w" 8886 3486           # Command4, "&Kraj"

for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && { echo "the program did not end after Kraj" >&2; exit 1; }
program=
ls "$out"
