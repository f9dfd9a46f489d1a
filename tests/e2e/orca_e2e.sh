#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end with a screen reader, on the stack a blind user has: an X
# server with a window manager, a D-Bus session, the accessibility bus and
# Orca, in German or in English (the desktop's language, which both Orca
# and the program follow). Enter on "Weiter" closes the intro; Tab then
# visits every focus stop, and Orca speaks each one's name and role; a
# slider moved with an arrow key speaks its new value; a value typed out of
# range is announced with what was taken (the status line's words); a run's
# end is announced. What Orca speaks is read from its debug log. A stack that
# cannot start fails the test: it is never skipped.
#   orca_e2e.sh PROGRAM [de|en]
set -eu
app=$1
language=${2:-de}
. "$(dirname "$0")/xvfb.sh"

# What Orca is expected to say, in the language of the run: the intro's
# button and two phrases of the intro read out, the Start button, the
# announcements of a run, and every stop after Start in the order Tab
# visits them, back to Start, as name|role. On the way the left position
# slider across ($across) and the density ($density) take one step.
case "$language" in
de)
    locale_name=de_DE LANGUAGE=de window_title="elektrische Brovantik"
    weiter="Weiter" button="Druckknopf" start="Start"
    intro_words="400 Punktladungen" intro_formula="1 durch 4 Pi Epsilon null"
    run_started="Start: 40 Linien werden gezeichnet" run_ended="40 Linien gezeichnet"
    across="Position links, waagrecht" density="Dichte"
    units_box="Ladungseinheiten links"
    clamped="Ladung links: 500 liegt außerhalb von 25 bis 100; 100 eingestellt."
    stops="Abbrechen|Druckknopf
Löschen|Druckknopf
Info|Druckknopf
Ende|Druckknopf
Position links, senkrecht|Schieber
Position rechts, senkrecht|Schieber
Position links, waagrecht|Schieber
Position rechts, waagrecht|Schieber
Links auf Höhe 0|Druckknopf
Rechts auf Höhe 0|Druckknopf
Optionen|Druckknopf
Zwischenablage|Druckknopf
Platte|Radioknopf
Platte|Radioknopf
positiv|Radioknopf
negativ|Radioknopf
Ladung links|Schieber
Ladungseinheiten links|Text
Ladung rechts|Schieber
Ladungseinheiten rechts|Text
links innen|Radioknopf
Dichte|Einstellknopf
Anzeige der Dichte|Text
Graustufen ja|Radioknopf
Hintergrund 1|Radioknopf
Start|Druckknopf" ;;
en)
    locale_name=en_GB LANGUAGE=en_GB:en window_title="Electric Brovantik"
    weiter="Continue" button="push button" start="Start"
    intro_words="400 point charges" intro_formula="1 over 4 pi epsilon zero"
    run_started="Start: drawing 40 lines" run_ended="40 lines drawn"
    across="Position left, across" density="Density"
    units_box="Charge units left"
    clamped="Left charge: 500 is outside 25 to 100; set to 100."
    stops="Cancel|push button
Clear|push button
Info|push button
Quit|push button
Position left, up and down|slider
Position right, up and down|slider
Position left, across|slider
Position right, across|slider
Left to height 0|push button
Right to height 0|push button
Options|push button
Clipboard|push button
Plate|radio button
Plate|radio button
positive|radio button
negative|radio button
Charge left|slider
Charge units left|text
Charge right|slider
Charge units right|text
left inner|radio button
Density|spin button
Density shown|text
Greyscale yes|radio button
Background 1|radio button
Start|push button" ;;
*) echo "FAIL: unknown language $language (de or en)"; exit 1 ;;
esac
export LANGUAGE

need orca; need dbus-launch
spi_launcher=""
for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$f" ] && spi_launcher=$f && break
done
[ -n "$spi_launcher" ] || { echo "FAIL: at-spi-bus-launcher is missing (package at-spi2-core)"; exit 1; }

# The language's locale, also where it is not installed: built into the
# test's own directory (needs the sources from the locales package, not root).
if ! locale -a 2>/dev/null | grep -qix "$locale_name"'.utf-\{0,1\}8'; then
    mkdir -p "$work/locale"
    localedef -i "$locale_name" -f UTF-8 "$work/locale/$locale_name.UTF-8" >"$work/localedef.log" 2>&1 ||
        { echo "FAIL: cannot build the locale $locale_name.UTF-8:"; cat "$work/localedef.log"; exit 1; }
    export LOCPATH="$work/locale"
fi
export LANG="$locale_name.UTF-8" LC_ALL="$locale_name.UTF-8"

# A home of its own: Orca's settings and the sessions' files stay in here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

start_x
eval "$(dbus-launch --sh-syntax)"
extra_pids="$DBUS_SESSION_BUS_PID"
"$spi_launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
extra_pids="$! $extra_pids"

# Orca runs once per user: it refuses to start beside another one.
if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "FAIL: another Orca runs for this user; this test needs the only one"; exit 1
fi
log="$work/orca.log"
# Without speech and braille devices; what would be spoken is in the log.
/usr/bin/python3 "$(dirname "$0")/orca_logged.py" "$log" --disable speech --disable braille \
    -u "$work/orca-settings" >"$work/orca.out" 2>&1 &
extra_pids="$! $extra_pids"
for i in $(seq 300); do
    grep -q "ORCA: Starting ATSPI registry" "$log" 2>/dev/null && break
    sleep 0.1
done
grep -q "ORCA: Starting ATSPI registry" "$log" 2>/dev/null ||
    { echo "FAIL: Orca did not start:"; cat "$work/orca.out"; tail -n 30 "$log" 2>/dev/null; exit 1; }

spoken() { grep -a "SPEECH OUTPUT: '" "$log" | sed "s/.*SPEECH OUTPUT: '\(.*\)'.*/\1/"; }
mark=0
# Waits until Orca has spoken, since the last key, an utterance that begins
# with $1 and the word $2 (the role) in some utterance; with $1 empty, an
# utterance that contains $3 (an announcement, which comes with its role).
expect() {
    p=$1 r=${2:-} a=${3:-}
    for i in $(seq 300); do
        said=$(spoken | tail -n +"$((mark + 1))")
        if printf '%s\n' "$said" | awk -v p="$p" -v r="$r" -v a="$a" '
            (p != "" && index($0, p) == 1) || (a != "" && index($0, a) > 0) { hit = 1 }
            r == "" || index($0, r) > 0 { role = 1 }
            END { exit !(hit && role) }'; then
            echo "ok: $p$a${r:+ ($r)}"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: Orca did not say \"$p$a\"${r:+ with \"$r\"}; it said:"; printf '%s\n' "$said"
    echo "--- program:"; cat "$work/app.log"
    exit 1
}
key() { mark=$(spoken | wc -l); xdotool key "$1"; }

# On one core, so that the run lasts long enough for both announcements.
BROVANTIK_TRACE_THREADS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app "$app"
# E2E_ZOOM=largest: the window zoomed before anything is spoken to; every
# stop is then spoken as at 100 %.
[ "${E2E_ZOOM:-}" = largest ] && apply_zoom
expect "$weiter" "$button"
# The intro is read with it, the formula in words.
expect "" "" "$intro_words"
expect "" "" "$intro_formula"
key Return
expect "$start" "$button"

count=0
printf '%s\n' "$stops" >"$work/stops"
while IFS='|' read -r name role; do
    key Tab
    expect "$name" "$role"
    count=$((count + 1))
    if [ "$name" = "$across" ]; then
        # x = -100 one step to the right.
        key Right
        expect "-99"
    fi
    if [ "$name" = "$units_box" ]; then
        # Tab selected the box's text: 500 replaces it, and is too much.
        mark=$(spoken | wc -l)
        xdotool type 500
        xdotool key Return
        expect "" "" "$clamped"
    fi
    if [ "$name" = "$density" ]; then
        # Density 1 one step up, and back.
        key Right
        expect "2"
        key Left
        expect "1"
    fi
done <"$work/stops"
echo "Orca spoke all $count stops"

# Start from the keyboard; the end of the run is announced.
key Return
expect "" "" "$run_started"
expect "" "" "$run_ended"
exit 0
