#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable arithmetic against the desktop's: draws every scene of
# scenes.txt with the portable renderer (the web core built natively with
# IEEE double), opens each of its PNG files in the desktop renderer
# (--scene, x87) and compares the two pictures pixel by pixel. It reports how
# many are byte-identical and by how many pixels the others differ. It fails
# when a picture cannot be made, when the desktop refuses a portable file, or
# when the two arithmetics part by more than MAX_DIFFERENT pixels.
#
#   portable_pictures.sh SOURCE_DIR WORK_DIR PORTABLE_RENDER DESKTOP_RENDER IMAGE_EQUAL
set -eu
source_dir=$1 work=$2 portable_render=$3 desktop_render=$4 image_equal=$5
# A line that parts in one place is a few hundred pixels at most.
MAX_DIFFERENT=${MAX_DIFFERENT:-2000}

mkdir -p "$work/pictures"

total=0 identical=0 failed=0 report=""
while read -r name keys; do
    case $name in '#'* | '') continue ;; esac
    total=$((total + 1))
    portable=$work/pictures/$name-double.png
    x87=$work/pictures/$name-x87.png
    # shellcheck disable=SC2086 # the keys are separate words
    "$portable_render" "$portable" $keys
    "$desktop_render" --scene "$portable" --out "$x87" --threads 2
    if differences=$("$image_equal" "$portable" "$x87" 2>&1); then
        identical=$((identical + 1))
        continue
    fi
    pixels=$(printf '%s\n' "$differences" | sed -n 's/^image_equal: \([0-9]*\) pixels differ$/\1/p')
    if [ -z "$pixels" ]; then
        echo "$name: $differences" >&2
        exit 1
    fi
    report="$report $name:$pixels"
    [ "$pixels" -le "$MAX_DIFFERENT" ] || failed=$((failed + 1))
done <"$source_dir/tests/web/scenes.txt"

echo "portable (double) against x87: $identical of $total pictures byte-identical"
[ -z "$report" ] || echo "pixels differing:$report"
[ "$failed" -eq 0 ]
