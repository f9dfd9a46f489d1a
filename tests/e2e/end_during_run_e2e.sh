#!/bin/sh
# End to end in a real X server under a window manager, as on a desktop:
# "Ende" pressed while a long run draws ends the run after its current line
# and then the program, promptly and with a clean exit (in a sanitizer
# build, also without a report).
#   end_during_run_e2e.sh PROGRAM
set -eu
app=$1
. "$(dirname "$0")/xvfb.sh"

start_x
start_app "$app"
click $WEITER
for i in 1 2 3; do click $DENSITY_UP; done   # density 4: 160 lines
press_at $START
sleep 0.2
click $ENDE

for i in $(seq 150); do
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
echo "the program was still running 15 s after Ende:"; cat "$work/app.log"
exit 1
