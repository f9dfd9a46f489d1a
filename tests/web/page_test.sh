#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs page_test.mjs with playwright-core installed from the lock file into
# the work directory and the Chromium found on PATH. Without Chromium, or
# when it cannot start, the test fails.
#   page_test.sh SOURCE_DIR WORK_DIR SITE_DIR PORTABLE_RENDER DESKTOP_RENDER
set -eu
source_dir=$1 work=$2 site=$3 portable_render=$4 desktop_render=$5
mkdir -p "$work/node"
cp "$source_dir/tests/web/package.json" "$source_dir/tests/web/package-lock.json" "$source_dir/tests/web/page_test.mjs" "$work/node/"
(cd "$work/node" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
exec node "$work/node/page_test.mjs" "$site" "$portable_render" "$desktop_render" "$work/pictures" "$source_dir"
