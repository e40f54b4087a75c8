#!/usr/bin/env bash
# Makes the locales that tests run under where they are missing (Debian's package locales has
# their sources; making one needs root). Fails, saying how, where it cannot.
# Usage: tests/make-locales.sh NAME...   (for example en_US.UTF-8)
set -euo pipefail
for name in "$@"; do
    language=${name%%.*} codeset=${name#*.}
    listed=$language.$(tr 'A-Z' 'a-z' <<<"${codeset//-/}")
    locale -a | grep -qx "$listed" && continue
    localedef -i "$language" -f "$codeset" "$name" 2>/dev/null || true
    locale -a | grep -qx "$listed" || {
        echo "FAIL: the locale $name is missing and could not be made; as root:" \
            "localedef -i $language -f $codeset $name" >&2
        exit 1
    }
done
