#!/bin/sh
# End to end in a real X server: start the program, press "Weiter" and
# "Start" with the mouse, then "Clipboard" until the clipboard holds the
# finished picture, pixel for pixel the renderer's picture of the scene.
#   clipboard_e2e.sh PROGRAM RENDERER IMAGE_EQUAL
set -eu
app=$1 render=$2 equal=$3
work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

"$render" --out "$work/expected.png"

display=""
for n in $(seq 71 120); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
timeout 20 xdotool search --sync --name "elektrische Brovantik" >/dev/null
sleep 1

# Without a window manager the window covers the screen from (0, 0).
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
click 516 662   # Weiter
click 879 612   # Start

for attempt in $(seq 60); do
    sleep 1
    click 654 701   # Clipboard
    if xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>/dev/null &&
        "$equal" "$work/clip.png" "$work/expected.png" 2>"$work/diff.txt"; then
        echo "clipboard picture equals the renderer's after ${attempt}s"
        exit 0
    fi
done
echo "clipboard never held the expected picture:"; cat "$work/diff.txt"; cat "$work/app.log"
exit 1
