#!/usr/bin/env bash
# Installs a built KORVANTA into a temporary prefix and checks what lands there: exactly the
# files of installed-files.txt, the commands on the PATH as relative links into the program's
# folder, the data file beside the program, the command line tool computing through its link,
# its manual page compressed and clean, icons of their folder's size, and a menu entry and
# AppStream data that their validators accept.
# Usage: packaging/check-install.sh BUILD_DIR   (needs appstream, desktop-file-utils, file,
# groff, sqlite3; without one of them it checks nothing and fails, saying which)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: check-install.sh BUILD_DIR}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
missing=()
for tool in appstreamcli desktop-file-validate file groff sqlite3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "the installed layout was not checked: ${missing[*]} missing" \
    "(scripts/install-deps.sh test installs them)"

prefix=$(mktemp -d /tmp/korvanta-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

if ! diff -u "$here/installed-files.txt" <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the installed files differ from installed-files.txt (- expected, + installed)"
fi

for command in korvanta korvanta-calc; do
    [ "$(readlink "$prefix/bin/$command")" = ../lib/korvanta/$command ] ||
        fail "bin/$command is not the link ../lib/korvanta/$command"
    [ -x "$prefix/bin/$command" ] || fail "bin/$command does not lead to an executable"
done
# Through the link, the command line tool finds the data file in the program's folder.
report=$("$prefix/bin/korvanta-calc" 20.4 2 T 30 29 2) ||
    fail "the installed korvanta-calc does not compute a design"
[ "$(wc -l <<<"$report")" -eq 46 ] || fail "korvanta-calc printed no 46-line report"
man_page=$prefix/share/man/man1/korvanta-calc.1.gz
file "$man_page" | grep -q "gzip compressed data, max compression" ||
    fail "$man_page: $(file -b "$man_page")"
warnings=$(zcat "$man_page" | groff -man -ww -z 2>&1) && [ -z "$warnings" ] ||
    fail "groff warns about the manual page: $warnings"

tables=$(sqlite3 "$prefix/lib/korvanta/db1.mdb" .tables | tr -s ' \n' ' ')
for table in G1RA G1RB G1RC G2RA G2RB G2RC G3RA G3RB G3RC koeficijenti; do
    [[ " $tables " == *" $table "* ]] || fail "lib/korvanta/db1.mdb has no table $table"
done

for size in 16 32; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/korvanta.png
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done

desktop-file-validate "$prefix/share/applications/rs.odralina.korvanta.desktop" ||
    fail "desktop-file-validate refuses the menu entry"
# The tree's check also ties the metadata to its menu entry and icon.
appstreamcli validate --no-net "$prefix/share/metainfo/rs.odralina.korvanta.metainfo.xml" ||
    fail "appstreamcli refuses the AppStream data"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli refuses the installed tree"
echo "installed layout as expected"
