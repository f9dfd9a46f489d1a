# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server with a window manager
# (openbox), as on a desktop, and the program in it. Sets $work, $display,
# $app_pid and the window's position $win_x $win_y; cleans up on exit.
#
# E2E_SCREEN (e.g. 1920x1080, default 1280x1024) sets the screen's size;
# E2E_ZOOM (150 or fit, default none) zooms the window the way a teacher
# does (apply_zoom): Strg+Plus twice, or "An Bildschirm anpassen" from the
# Optionen menu; every click then goes to the zoomed place.
work=$(mktemp -d)
# The program's settings in a place of this test's own, never the user's.
export XDG_CONFIG_HOME="$work/config"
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
    # A display nobody else uses; Xvfb ends at once when another server
    # took the number first, and a loaded machine may take a while to bring
    # it up, so wait for it to answer or to end, then try the next number.
    display=""
    for n in $(seq 71 120); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for i in $(seq 300); do
            DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && { display=":$n"; break; }
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$display" ] && break
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [ -n "$display" ] || { echo "FAIL: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY="$display"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # The window manager, with its own empty configuration directory.
    mkdir -p "$work/wm"
    XDG_CONFIG_HOME="$work/wm" openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for i in $(seq 300); do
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

# The window's zoom as a fraction (numerator/1000): layout coordinates
# times it are window coordinates.
zoom_milli=1000
at() { echo "$(( (win_x * 1000 + $1 * zoom_milli + 500) / 1000 )) $(( (win_y * 1000 + $2 * zoom_milli + 500) / 1000 ))"; }
# A click at layout coordinates, and the same without the pause after it.
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.3; }
press_at() { xdotool mousemove $(at "$1" "$2") click 1; }

# Zooms as E2E_ZOOM asks. 150: Strg+Plus (as Shift+= gives it on this
# keyboard) and Strg+=, before anything is clicked. fit: after the intro,
# the Optionen menu's "An Bildschirm anpassen" (second entry from the
# bottom, walked to with the arrow keys); the zoom is then the window's
# client size over the layout's 1020 x 722.
apply_zoom() {
    case "${E2E_ZOOM:-}" in
    "") ;;
    150)
        xdotool key ctrl+plus; sleep 0.3; xdotool key ctrl+equal; sleep 0.5
        zoom_milli=1500 ;;
    fit)
        click $OPTIONEN
        xdotool key Up Up Return; sleep 1
        w=$(xwininfo -id "$win" | sed -n 's/.*Width: *//p')
        h=$(xwininfo -id "$win" | sed -n 's/.*Height: *//p')
        zoom_milli=$(( w * 1000 / 1020 ))
        [ $(( h * 1000 / 722 )) -lt "$zoom_milli" ] && zoom_milli=$(( h * 1000 / 722 ))
        echo "window ${w}x${h}, fitted zoom $zoom_milli/1000, layout $(( 722 * zoom_milli / 1000 )) of $h pixels high" ;;
    *) echo "FAIL: unknown E2E_ZOOM=$E2E_ZOOM"; exit 1 ;;
    esac
}

# Window positions of the buttons (their centres).
WEITER="516 662" START="879 612" CLIPBOARD="654 701" ENDE="939 692" DENSITY_UP="922 496" OPTIONEN="85 701"
