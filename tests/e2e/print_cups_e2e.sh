#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing from the window through the print service a school prints with:
# a CUPS daemon of this test's own (its own configuration, spool and socket,
# so a print service already on the machine is neither used nor touched)
# with a cups-pdf queue. The job must arrive complete: one page, the
# picture pixel for pixel, the caption. Then the queue is stopped and the
# window prints again: the job waits in the queue, nothing hangs. A queue
# that refuses jobs ends in the print service's reason.
#
# usage: print_cups_e2e.sh PRINT_CLIENT   (as root: cups-pdf writes into
# the home of the job's user, and the daemon runs its backends as root)
set -eu
client=$1
queue=brovantik-test
fail() { echo "FAIL: $*"; exit 1; }
for tool in cupsd lpadmin lpstat cupsdisable cupsreject cancel pdfinfo pdftotext pdftoppm; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/install-deps.sh installs it)"
done
[ "$(id -u)" -eq 0 ] || fail "the print service test runs as root"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || fail "$ppd is missing (printer-driver-cups-pdf)"
[ -x /usr/lib/cups/backend/cups-pdf ] || fail "the cups-pdf backend is missing (printer-driver-cups-pdf)"

work=$(mktemp -d)
# The daemon's filters run as lp and walk through this folder.
chmod 0755 "$work"
cupsd_pid="" stamp="$work/stamp" outdir=$(getent passwd root | cut -d: -f6)/PDF
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        for i in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$cupsd_pid" 2>/dev/null || true
    fi
    # Only the pages this test printed.
    [ -d "$outdir" ] && find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$stamp" -delete 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT PIPE TERM
touch "$stamp"

mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log"
export CUPS_SERVER="$work/cups.sock"
cat >"$work/etc/cupsd.conf" <<CONF
Listen $CUPS_SERVER
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
Printcap $work/printcap
Sandboxing Relaxed
CONF
show_log() { echo "--- cupsd error_log (tail)"; tail -n 40 "$work/log/error_log" 2>/dev/null || true; }

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for i in $(seq 300); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || { cat "$work/log/cupsd.out"; show_log; fail "cupsd did not start"; }
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { cat "$work/log/cupsd.out"; show_log; fail "cupsd does not answer on $CUPS_SERVER"; }
lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E || { show_log; fail "lpadmin could not make the queue"; }
# The page reaches cups-pdf as PostScript; drawn by cairo, its letters keep
# their Unicode names, so the caption can be read back as text (with the
# default renderers they come back as other code points).
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo || { show_log; fail "lpadmin could not set the renderer"; }

# Waits until the queue holds no job that is still to be printed.
wait_queue_empty() {
    for i in $(seq 600); do
        [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Prints the PDF cups-pdf wrote after the file $1 was touched, once it is
# whole (cups-pdf writes it under its final name); nothing if none came.
new_pdf() {
    found=""
    for i in $(seq 300); do
        found=$(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || return 0
    for i in $(seq 100); do pdfinfo "$found" >/dev/null 2>&1 && break; sleep 0.1; done
    echo "$found"
}

# ---- A job arrives complete --------------------------------------------------
timeout 120 "$client" print "$queue" "$work/picture.png" "$work/caption.txt" || { show_log; fail "printing to $queue failed"; }
wait_queue_empty || { lpstat -o "$queue"; show_log; fail "the job did not leave the queue"; }
pdf=$(new_pdf "$stamp")
[ -n "$pdf" ] || { show_log; fail "cups-pdf wrote no PDF into $outdir"; }
pdfinfo "$pdf" | grep -Eq '^Pages: +1$' || { pdfinfo "$pdf"; fail "not exactly one page"; }
flat() { tr '\n\t\f' '   ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
# The one letter outside Latin-1, the minus sign (U+2212), comes back from
# cairo's PostScript as the control code 1; every other letter as itself.
text=$(pdftotext -enc UTF-8 "$pdf" - | flat | sed "s/$(printf '\001')/−/g")
# The caption of the example printed (two positive spheres, both emitting) on the date the
# client gives, as a reader of the page expects it.
expected="Links: positive Kugel bei x = −100, y = 0, 100 Ladungseinheiten; Rechts: positive Kugel bei x = 100, y = 0, 100 Ladungseinheiten; Start: rechts und links; Dichte 1; Graustufen ja; Hintergrund 1; Linien aus jeder positiven Ladung; gedruckt am 16.12.2026"
if [ "$text" != "$expected" ]; then
    echo "expected: $expected"; echo "page:     $text"; fail "the caption is not on the page"
fi
pdftoppm -r 300 -png -singlefile "$pdf" "$work/page"
"$client" compare "$work/page.png" "$work/picture.png" || fail "the picture on the page differs"

# ---- Beschriftung on the page ------------------------------------------------
# The labels as the window shows them, as text on the page: "+100" at each
# sphere, and under them the picture as without them.
touch "$work/stamp-labels"
timeout 120 "$client" print "$queue" "$work/labelled.png" "$work/caption-labelled.txt" labels ||
    { show_log; fail "printing with Beschriftung failed"; }
wait_queue_empty || { lpstat -o "$queue"; show_log; fail "the labelled job did not leave the queue"; }
pdf=$(new_pdf "$work/stamp-labels")
[ -n "$pdf" ] || { show_log; fail "cups-pdf wrote no PDF of the labelled job"; }
labels=$(pdftotext -enc UTF-8 "$pdf" - | grep -o '+100' | wc -l)
[ "$labels" -eq 2 ] || { pdftotext -enc UTF-8 "$pdf" -; fail "the page holds $labels labels \"+100\", not 2"; }
pdftoppm -r 300 -png -singlefile "$pdf" "$work/page-labelled"
"$client" compare "$work/page-labelled.png" "$work/labelled.png" "$work/labelled.png.labels" ||
    fail "the labelled picture on the page differs"

# ---- A stopped queue keeps the job -------------------------------------------
cupsdisable "$queue"
timeout 120 "$client" print "$queue" "$work/picture2.png" "$work/caption2.txt" ||
    fail "printing to a stopped queue failed or did not return"
lpstat -o "$queue" | grep -q "^$queue-" || { show_log; fail "the job to the stopped queue is not waiting in it"; }
cancel -a "$queue"

# ---- A queue that refuses jobs says so ----------------------------------------
cupsenable "$queue"
cupsreject "$queue"
set +e
timeout 120 "$client" print "$queue" "$work/picture3.png" "$work/caption3.txt" 2>"$work/refused.txt"
status=$?
set -e
[ "$status" -eq 1 ] || { cat "$work/refused.txt"; fail "a refused job was not reported (exit $status)"; }
grep -q "Der Druckdienst hat den Auftrag nicht angenommen: " "$work/refused.txt" ||
    { cat "$work/refused.txt"; fail "no message for the refused job"; }
echo "OK: printed through CUPS (also with Beschriftung), a stopped queue kept the job, a refusing queue was reported"
