#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page with Debian's emscripten into BUILD_DIR/site, static
# files any web server can serve.
#   build-web.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$1 build=$2
# Debian's emscripten finds its JavaScript tools (acorn) among Debian's
# node modules, which a node from elsewhere does not search by itself.
NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
export NODE_PATH
# shellcheck disable=SC2086 # no launcher is no word
emcmake cmake -S "$source_dir/web" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build "$build" -j2
echo "$build/site"
