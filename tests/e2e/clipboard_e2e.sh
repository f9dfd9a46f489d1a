#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end in a real X server under a window manager, as on a desktop:
# start the program, press "Weiter" and "Start" with the mouse, then
# "Clipboard" until the clipboard holds the finished picture, pixel for
# pixel the renderer's picture of the scene; then "Optionen" opens its menu.
#   clipboard_e2e.sh PROGRAM RENDERER IMAGE_EQUAL
set -eu
app=$1 render=$2 equal=$3
. "$(dirname "$0")/xvfb.sh"

"$render" --out "$work/expected.png"

start_x
start_app "$app"
[ "${E2E_ZOOM:-}" = largest ] && apply_zoom
click $WEITER
[ "${E2E_ZOOM:-}" = fit ] && apply_zoom
click $START

# A loaded machine may take long; three minutes is the limit.
for attempt in $(seq 180); do
    sleep 1
    click $CLIPBOARD
    if timeout 10 xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>/dev/null &&
        "$equal" "$work/clip.png" "$work/expected.png" 2>"$work/diff.txt"; then
        echo "clipboard picture equals the renderer's after ${attempt}s"
        # Optionen, at the bottom left, opens its menu.
        before=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
        click $OPTIONEN
        sleep 0.5
        after=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
        [ "$after" -gt "$before" ] || { echo "FAIL: Optionen opened no menu"; exit 1; }
        xdotool key Escape
        echo "Optionen opened its menu"
        exit 0
    fi
done
echo "clipboard never held the expected picture:"; cat "$work/diff.txt"; cat "$work/app.log"
exit 1
