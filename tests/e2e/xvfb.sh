# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server with a window manager
# (openbox), as on a desktop, and the program in it. Sets $work, $display,
# $app_pid and the window's position $win_x $win_y; cleans up on exit.
#
# E2E_SCREEN (e.g. 1920x1080, default 1280x1024) sets the screen's size;
# E2E_ZOOM (largest or fit, default none) zooms the window the way a
# teacher does (apply_zoom): Strg+Plus until it stops, or "An Bildschirm
# anpassen" from the Optionen menu; every click then goes to the zoomed place.
work=$(mktemp -d)
# Window titles with umlauts are searched for (xdotool) and compared by the
# script: without a locale they would be bytes of no known encoding. C.UTF-8
# leaves the program's language as it is (German).
[ -n "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ] || export LANG=C.UTF-8
# The program's settings in a place of this test's own, never the user's.
export XDG_CONFIG_HOME="$work/config"
xvfb_pid="" wm_pid="" app_pid="" extra_pids=""
cleanup() {
    status=$?
    # set -e ends a script at the first command that fails, without a word.
    if [ "$status" -ne 0 ]; then
        echo "the test ended with status $status; the program's log:"
        cat "$work/app.log" 2>/dev/null || true
    fi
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

# Starts the program, waits for its window to be shown where the window
# manager puts it, and reads that place: clicks are given in window
# coordinates. A loaded machine may take long; two minutes is the limit.
# The window is found by its title, $window_title when the test runs the
# program in another language.
start_app() {
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=$(timeout 120 xdotool search --sync --name "${window_title:-elektrische Brovantik}" | head -n 1)
    [ -n "$win" ] || { echo "FAIL: no window within 120 s"; cat "$work/app.log"; exit 1; }
    # xdotool counts the frame's offset twice under a reparenting window
    # manager; xwininfo gives the window's true place on the screen. The
    # place counts once the window is shown and stays put.
    place="" last=""
    for i in $(seq 1200); do
        info=$(xwininfo -id "$win" 2>/dev/null || true)
        if printf '%s\n' "$info" | grep -q "Map State: IsViewable"; then
            place=$(printf '%s\n' "$info" | sed -n 's/.*Absolute upper-left [XY]: *//p' | tr '\n' ' ')
            [ "$place" = "$last" ] && break
            last=$place
        fi
        sleep 0.1
    done
    [ -n "$place" ] && [ "$place" = "$last" ] ||
        { echo "FAIL: the window was not shown in one place within 120 s"; cat "$work/app.log"; exit 1; }
    win_x=${place%% *}
    win_y=$(echo "$place" | cut -d' ' -f2)
    sleep 1  # the first layout and paint
}

# The window's zoom as a fraction (numerator/1000): layout coordinates
# times it are window coordinates.
# Fitted, the layout stands centred in the window, off_x and off_y from its
# top left corner.
zoom_milli=1000 off_x=0 off_y=0
at() { echo "$(( ((win_x + off_x) * 1000 + $1 * zoom_milli + 500) / 1000 )) $(( ((win_y + off_y) * 1000 + $2 * zoom_milli + 500) / 1000 ))"; }
# A click at layout coordinates, and the same without the pause after it.
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.3; }
press_at() { xdotool mousemove $(at "$1" "$2") click 1; }

# Zooms as E2E_ZOOM asks. largest: Strg+Plus (as Shift+= gives it on this
# keyboard) and Strg+= until the zoom stops at the largest step whose
# window fits the screen, before anything is clicked; the window is
# maximised, so that is the largest step whose layout (1020 x 722 times the
# step) fits the window. fit: after the intro, the Optionen menu's "An
# Bildschirm anpassen" (second entry from the bottom, walked to with the
# arrow keys); the zoom is then the window's client size over the layout's
# 1020 x 722, the layout centred in the other direction.
apply_zoom() {
    w=$(xwininfo -id "$win" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$win" | sed -n 's/.*Height: *//p')
    case "${E2E_ZOOM:-}" in
    "") ;;
    largest)
        for i in 1 2 3 4; do xdotool key ctrl+plus; sleep 0.3; xdotool key ctrl+equal; sleep 0.3; done
        zoom_milli=1000
        for step in 1250 1500 1750 2000 2500 3000; do
            [ $(( (1020 * step + 500) / 1000 )) -le "$w" ] && [ $(( (722 * step + 500) / 1000 )) -le "$h" ] &&
                zoom_milli=$step
        done
        echo "window ${w}x${h}, largest step that fits $zoom_milli/1000" ;;
    fit)
        click $OPTIONEN
        xdotool key Up Up Return; sleep 1
        zoom_milli=$(( w * 1000 / 1020 ))
        [ $(( h * 1000 / 722 )) -lt "$zoom_milli" ] && zoom_milli=$(( h * 1000 / 722 ))
        off_x=$(( (w - (1020 * zoom_milli + 500) / 1000) / 2 ))
        off_y=$(( (h - (722 * zoom_milli + 500) / 1000) / 2 ))
        echo "window ${w}x${h}, fitted zoom $zoom_milli/1000, layout $(( 722 * zoom_milli / 1000 )) of $h pixels high, at $off_x,$off_y" ;;
    *) echo "FAIL: unknown E2E_ZOOM=$E2E_ZOOM"; exit 1 ;;
    esac
}

# Window positions of the buttons (their centres).
WEITER="516 662" START="879 612" CLIPBOARD="654 701" ENDE="939 692" DENSITY_UP="922 496" OPTIONEN="85 701"
