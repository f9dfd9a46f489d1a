#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The two small trees the web tests need: the web core built natively with
# the portable arithmetic (the portable renderer), and the web page built
# with emscripten (the static site). Both only compile the core's few files.
#   build_trees.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1 work=$2
launcher=${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
mkdir -p "$work"
# shellcheck disable=SC2086 # no launcher is no word
cmake -S "$source_dir/web" -B "$work/portable" -DBROVANTIK_REAL=double $launcher >"$work/portable.log"
cmake --build "$work/portable" -j2 --target brovantik-portable-render >>"$work/portable.log"
"$source_dir/tools/build-web.sh" "$source_dir" "$work/page" >"$work/page.log"
