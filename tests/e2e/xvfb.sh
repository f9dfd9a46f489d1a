# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server with a window manager
# (openbox), as on a desktop, and the program in it. Sets $work, $display,
# $app_pid and the window's position $win_x $win_y; cleans up on exit.
work=$(mktemp -d)
xvfb_pid="" wm_pid="" app_pid="" extra_pids=""
cleanup() {
    for pid in $app_pid $extra_pids $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
    # Whatever did not end at once (Orca may take its time) is killed.
    for pid in $app_pid $extra_pids; do
        for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT PIPE TERM

# A program of the desktop stack that the tests cannot do without.
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "FAIL: $1 is missing (tools/install-deps.sh installs it)"; exit 1; }
}

start_x() {
    need Xvfb; need openbox; need xdotool; need xprop; need xwininfo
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
    # The window manager, with its own empty configuration directory.
    mkdir -p "$work/wm"
    XDG_CONFIG_HOME="$work/wm" openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not start:"; cat "$work/openbox.log"; exit 1
}

# Starts the program, waits for its window, and reads where the window
# manager put it: clicks are given in window coordinates.
start_app() {
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=$(timeout 20 xdotool search --sync --name "elektrische Brovantik" | head -n 1)
    [ -n "$win" ] || { echo "FAIL: no window"; cat "$work/app.log"; exit 1; }
    sleep 1
    # xdotool counts the frame's offset twice under a reparenting window
    # manager; xwininfo gives the window's true place on the screen.
    win_x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
    win_y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
}

# A click at window coordinates, and the same without the pause after it.
click() { xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" click 1; sleep 0.3; }
press_at() { xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" click 1; }

# Window positions of the buttons (their centres).
WEITER="516 662" START="879 612" CLIPBOARD="654 701" ENDE="939 692" DENSITY_UP="922 496"
