#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need and
# that are not there yet; through sudo when not run as root.
#
# Another package manager at work (an automatic update on a school PC)
# holds the package lock for a while: the script then waits for it, up to
# INSTALL_DEPS_LOCK_WAIT seconds (300), and says so, instead of failing.
# When a package cannot be installed it names it.
set -eu

packages=${INSTALL_DEPS_PACKAGES:-"g++ make cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
libjpeg62-turbo-dev fonts-dejavu-core fonts-liberation2 xvfb xdotool xclip xauth
clang libclang-rt-14-dev dpkg-dev file
openbox dbus-x11 at-spi2-core orca python3-pyatspi librsvg2-bin libxml2-utils poppler-utils qt6-translations-l10n
x11-utils locales cups printer-driver-cups-pdf libcups2-dev
lintian help2man appstream desktop-file-utils man-db gzip
qt6-l10n-tools qt6-tools-dev libeigen3-dev
emscripten chromium"}
# The web page's browser test runs playwright-core under node; a node of
# its own (with npm) is fine, else Debian's.
if [ -z "${INSTALL_DEPS_PACKAGES:-}" ]; then
    command -v npm >/dev/null 2>&1 || packages="$packages nodejs npm"
fi

lock_wait=${INSTALL_DEPS_LOCK_WAIT:-300}
lock_pause=${INSTALL_DEPS_LOCK_PAUSE:-5}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=""
for p in $packages; do
    installed "$p" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
log=$(mktemp)
status=$(mktemp)
trap 'rm -f "$log" "$status"' EXIT

# Runs apt-get with the given arguments; while it fails because another
# program holds the package lock, waits and tries again.
apt_get() {
    waited=0
    while :; do
        # Shown as it comes, and kept to tell a held lock from other faults.
        {
            rc=0
            DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@" 2>&1 || rc=$?
            echo "$rc" >"$status"
        } | tee "$log"
        [ "$(cat "$status")" -eq 0 ] && return 0
        grep -q -i "could not get lock\|unable to lock\|unable to acquire" "$log" || return 1
        if [ "$waited" -ge "$lock_wait" ]; then
            echo "install-deps: another package manager still holds the lock after $lock_wait seconds; try again later." >&2
            return 1
        fi
        [ "$waited" -eq 0 ] &&
            echo "install-deps: another package manager (an automatic update?) holds the lock; waiting up to $lock_wait seconds ..."
        sleep "$lock_pause"
        waited=$((waited + lock_pause))
    done
}

echo "Installing:$missing"
apt_get update
# shellcheck disable=SC2086 # one argument per package
if ! apt_get install -y --no-install-recommends $missing; then
    failed=""
    for p in $missing; do
        installed "$p" || failed="$failed $p"
    done
    for p in $failed; do
        if apt-cache show "$p" >/dev/null 2>&1; then
            echo "install-deps: the package $p could not be installed." >&2
        else
            echo "install-deps: the package $p is not in the configured package sources." >&2
        fi
    done
    [ -n "$failed" ] || echo "install-deps: apt-get failed; every package is installed nevertheless." >&2
    exit 1
fi
