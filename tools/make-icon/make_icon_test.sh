#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon generator runs without a display and writes every size.
#   make_icon_test.sh GENERATOR ICON_SIZE...
set -eu
generator=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0

. "$(dirname "$0")/../png-size.sh"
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
