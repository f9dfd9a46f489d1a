#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end in a real X server under a window manager, as on a desktop:
# "Ende" pressed while a long run draws ends the run after its current line
# and then the program, promptly and with a clean exit (in a sanitizer
# build, also without a report). Two copies to the clipboard just before
# Ende show that the run was still drawing then: the picture grew between
# them and is not yet the finished one.
#   end_during_run_e2e.sh PROGRAM RENDERER IMAGE_EQUAL
set -eu
app=$1 render=$2 equal=$3
. "$(dirname "$0")/xvfb.sh"

"$render" --updown 6 --out "$work/finished.png"   # density 4: 160 lines

# The sheet as it stands now, through the Clipboard button.
copy_sheet() {
    click $CLIPBOARD
    timeout 10 xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null ||
        { echo "FAIL: no picture on the clipboard"; cat "$work/app.log"; exit 1; }
}

start_x
# On one core, so that the run still draws when Ende is pressed.
BROVANTIK_TRACE_THREADS=1 start_app "$app"
[ "${E2E_ZOOM:-}" = largest ] && apply_zoom
click $WEITER
[ "${E2E_ZOOM:-}" = fit ] && apply_zoom
for i in 1 2 3; do click $DENSITY_UP; done
press_at $START
sleep 0.5
copy_sheet "$work/earlier.png"
copy_sheet "$work/later.png"
click $ENDE

if "$equal" "$work/earlier.png" "$work/later.png" 2>/dev/null; then
    echo "FAIL: the picture did not grow before Ende: no run in progress"; exit 1
fi
if "$equal" "$work/later.png" "$work/finished.png" 2>/dev/null; then
    echo "FAIL: the run had already finished when Ende was pressed"; exit 1
fi

# Promptly means after the current line, which the checks above show; the
# limit is only for a loaded machine, where the exit itself may take long.
for i in $(seq 1200); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        status=0
        wait "$app_pid" || status=$?
        app_pid=""
        if [ "$status" -ne 0 ]; then echo "the program ended with status $status:"; cat "$work/app.log"; exit 1; fi
        echo "the program ended $((i / 10)).$((i % 10)) s after Ende"
        exit 0
    fi
    sleep 0.1
done
echo "the program was still running 120 s after Ende:"; cat "$work/app.log"
exit 1
