#!/bin/sh
# The icon generator runs without a display and writes every size.
#   make_icon_test.sh GENERATOR ICON_SIZE...
set -eu
generator=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0

png_size() {
    set -- $(od -An -tu1 -N24 "$1" 2>/dev/null)
    [ $# -eq 24 ] || return 0
    [ "$1 $2 $3 $4 $5 $6 $7 $8" = "137 80 78 71 13 10 26 10" ] || return 0
    shift 16
    echo "$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))x$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))"
}
check() {
    got=$(png_size "$1")
    if [ "$got" = "$2" ]; then echo "ok: $1 $2"; else echo "FAIL: $1 is '${got:-missing or not a PNG}', not $2"; failures=$((failures + 1)); fi
}

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$generator" "$work/icons"
for n in "$@"; do check "$work/icons/hicolor/${n}x${n}/apps/brovantik.png" "${n}x${n}"; done
check "$work/icons/brovantik.png" 256x256

# A bad command line is refused.
if "$generator" >/dev/null 2>&1; then echo "FAIL: no argument accepted"; failures=$((failures + 1)); fi

[ $failures -eq 0 ]
