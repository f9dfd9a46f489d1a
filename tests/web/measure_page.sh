#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs measure_page.mjs (the page's first picture and a drag's preview rate
# in headless Chromium, reported, never judged) with playwright-core from
# the lock file.
#   measure_page.sh SOURCE_DIR WORK_DIR SITE_DIR [LOADS] [DRAG_SECONDS]
set -eu
source_dir=$1 work=$2 site=$3
shift 3
mkdir -p "$work/node"
cp "$source_dir/tests/web/package.json" "$source_dir/tests/web/package-lock.json" "$source_dir/tests/web/measure_page.mjs" "$work/node/"
(cd "$work/node" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
exec node "$work/node/measure_page.mjs" "$site" "$source_dir" "$@"
