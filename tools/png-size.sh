# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by test scripts: png_size FILE prints a PNG's width and height from
# its header as WxH, and nothing if the file is not a PNG.
png_size() {
    set -- $(od -An -tu1 -N24 "$1" 2>/dev/null)
    [ $# -eq 24 ] || return 0
    [ "$1 $2 $3 $4 $5 $6 $7 $8" = "137 80 78 71 13 10 26 10" ] || return 0
    shift 16
    echo "$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))x$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))"
}
