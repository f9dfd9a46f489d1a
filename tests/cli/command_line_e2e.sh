#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs from the command line, as a user or a file manager runs
# them: --help and --version answer on standard output without a display,
# a bad command line exits 2 with a pointer to --help, and the window opens
# a saved picture given to it: once "Weiter" is pressed, the clipboard holds
# the renderer's picture of the saved scene; a missing file leaves the
# initial scene and says why.
#   command_line_e2e.sh PROGRAM RENDERER IMAGE_EQUAL
set -eu
app=$1 render=$2 equal=$3
. "$(dirname "$0")/../e2e/xvfb.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Runs a program with no display at all; sets $rc, $work/out, $work/err.
headless() {
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err"
    rc=$?
    set -e
}

# --help and --version: exit 0, text on standard output only, English for
# an English locale and German for every other, C among them.
for prog in "$app" "$render"; do
    name=$(basename "$prog")
    for case in "en_US.UTF-8 --help Usage:" "de_DE.UTF-8 --help Aufruf:" "C --help Aufruf:" \
                "fr_FR.UTF-8 --help Aufruf:" "en_GB.UTF-8 --version Copyright" "de_DE.UTF-8 --version Lizenz"; do
        set -- $case
        headless env LC_ALL="$1" "$prog" "$2"
        if [ $rc -eq 0 ] && [ ! -s "$work/err" ] && grep -q "$3" "$work/out"; then
            ok "$name $2 under $1"
        else
            cat "$work/err"; fail "$name $2 under $1: exit $rc, no '$3' on standard output"
        fi
    done
done

# The renderer's help names every option with its range, as the README does.
headless env LC_ALL=en_US.UTF-8 "$render" --help
for want in "--left plate|sphere" "--right plate|sphere" "--lpol pos|neg|neu" "--rpol pos|neg|neu" \
            "-200..0" "0..200" "-137..137" "-300..300" "--lunits N" "--runits N" "25..100" \
            "--start li|lo|ri|ro" "--updown N" "1..6" "--gray 1|0" "--bg 1|2|3" "--equipotentials" \
            "--arrows" "--preview" "--scene FILE" "--out FILE.png" "--svg FILE.svg" "--stats" "--version"; do
    grep -qF -- "$want" "$work/out" || fail "renderer help lacks '$want'"
done
for want in "--lx N" "--rx N" "--ly N" "--ry N"; do
    grep -qF -- "$want" "$work/out" || fail "renderer help lacks '$want'"
done
ok "renderer help lists the options"

# Bad command lines: exit 2, nothing on standard output, the reason and
# a pointer to --help on standard error.
usage_error() {  # expected-mention program args...
    mention=$1; shift
    headless env LC_ALL=en_US.UTF-8 "$@"
    if [ $rc -eq 2 ] && [ ! -s "$work/out" ] && grep -qF -- "$mention" "$work/err" && grep -qF -- "--help" "$work/err"; then
        ok "$(basename "$1") ${2:-}…: exit 2, '$mention', points to --help"
    else
        cat "$work/err"; fail "$*: exit $rc, stderr lacks '$mention' or --help"
    fi
}
usage_error "unknown option: --bogus" "$app" --bogus
usage_error "unknown option: -platform" "$app" -platform xcb
usage_error "at most one file" "$app" one.png two.png
usage_error "Usage: brovantik" "$app" one.png two.svg
usage_error "unknown option: --bogus" "$render" --bogus --out x.png

# A saved picture opened from the command line.
"$render" --left sphere --right sphere --ly 40 --rpol neg --updown 2 --bg 2 --out "$work/saved.png"
start_x
start_app "$app" "$work/saved.png"
click $WEITER
found=""
for attempt in $(seq 180); do
    sleep 1
    click $CLIPBOARD
    if xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>/dev/null &&
        "$equal" "$work/clip.png" "$work/saved.png" 2>"$work/diff.txt"; then
        found=yes; break
    fi
done
[ -n "$found" ] && ok "brovantik saved.png, Weiter: the clipboard holds the saved scene's picture after ${attempt}s" ||
    { cat "$work/diff.txt"; cat "$work/app.log"; fail "the saved scene's picture never came"; }
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true

# A missing file: the window starts all the same, and says why once the
# intro is closed.
start_app "$app" "$work/no-such-file.png"
if timeout 2 xdotool search --sync --name "Szene öffnen" >/dev/null 2>&1; then
    fail "a message came before the intro was closed"
fi
click $WEITER
# The message's title in either language, so a wrong one fails at once
# and says which it was, rather than running into the search's end.
message=$(timeout 120 xdotool search --sync --name "Szene öffnen|Open scene" 2>/dev/null | head -n 1) || true
title=$([ -n "$message" ] && xdotool getwindowname "$message" 2>/dev/null || true)
case $title in
"Szene öffnen") ok "missing file: the window started, the message came after Weiter, in German" ;;
"Open scene") fail "missing file: the message came in English ('$title') on a German desktop" ;;
"") cat "$work/app.log"; fail "missing file: no message after Weiter" ;;
*) fail "missing file: a message titled '$title', neither German nor English" ;;
esac

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "command line test passed"
