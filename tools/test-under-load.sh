#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a build's whole suite as on a busy two-core machine: the suite and
# two busy loops share the cores CORES (taskset's list, e.g. 0,1). The
# loops end with this script, however it ends.
#   test-under-load.sh CORES BUILD_DIR [NAME=VALUE ...]   (the suite's environment)
# LOAD_JOBS (default 2) tests run at once; LOAD_CTEST_ARGS (e.g. "-R Live")
# go to ctest.
set -eu
cores=$1 dir=$2
shift 2
command -v taskset >/dev/null 2>&1 || { echo "FAIL: taskset is missing (util-linux)"; exit 1; }
loops=""
stop_loops() { for pid in $loops; do kill "$pid" 2>/dev/null || true; done; }
trap stop_loops EXIT
trap 'exit 1' HUP INT TERM
for i in 1 2; do
    taskset -c "$cores" sh -c 'while :; do :; done' &
    loops="$loops $!"
done
started=$(date +%s)
set +e
(cd "$dir" && env QT_QPA_PLATFORM=offscreen "$@" taskset -c "$cores" ctest --output-on-failure -j "${LOAD_JOBS:-2}" ${LOAD_CTEST_ARGS:-})
status=$?
set -e
echo "$dir under load on cores $cores: ctest ended with status $status after $(( $(date +%s) - started )) s"
exit $status
