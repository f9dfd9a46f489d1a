#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need and
# that are not there yet; through sudo when not run as root.
set -eu

packages="g++ make cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
libjpeg62-turbo-dev fonts-dejavu-core fonts-liberation2 xvfb xdotool xclip xauth
clang libclang-rt-14-dev dpkg-dev file
openbox dbus-x11 at-spi2-core orca python3-pyatspi librsvg2-bin libxml2-utils poppler-utils qt6-translations-l10n
x11-utils locales cups printer-driver-cups-pdf libcups2-dev
lintian help2man appstream desktop-file-utils man-db gzip
qt6-l10n-tools qt6-tools-dev libeigen3-dev"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
