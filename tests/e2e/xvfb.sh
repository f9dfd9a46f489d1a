# Sourced by the end-to-end tests: a private X server and the program in it.
# Sets $work, $display, $app_pid; cleans up on exit.
work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_x() {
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
}

# Starts the program and waits for its window. Without a window manager the
# window covers the screen from (0, 0), so window and screen positions agree.
start_app() {
    "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    timeout 20 xdotool search --sync --name "elektrische Brovantik" >/dev/null
    sleep 1
}

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }

# Window positions of the buttons (their centres).
WEITER="516 662" START="879 612" CLIPBOARD="654 701" ENDE="939 692" DENSITY_UP="922 496"
