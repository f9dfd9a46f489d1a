#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation is complete and up to date: lupdate, run over the
# sources into a copy of the file, changes nothing (no text of the code
# lacks its entry, no entry is left over from a text that is gone), no entry
# is unfinished, and lrelease compiles every one of them.
#   translations_test.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE "OPTIONS" "DIRS"
set -eu
lupdate=$1 lrelease=$2 root=$3 ts=$4 options=$5 dirs=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$ts" "$work/copy.ts"
# Without -no-obsolete, a text that left the code stays as "vanished".
options_kept=$(echo "$options" | sed 's/-no-obsolete//')
(cd "$root" && $lupdate $options_kept $dirs -ts "$work/copy.ts" >"$work/lupdate.log" 2>&1) ||
    { cat "$work/lupdate.log"; fail "lupdate failed"; }
if ! cmp -s "$ts" "$work/copy.ts"; then
    diff -u "$ts" "$work/copy.ts" | head -n 60
    fail "$(basename "$ts") is not up to date with the sources (cmake --build BUILD --target update_translations)"
fi
for state in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$state\"" "$work/copy.ts" || true)
    [ "$count" -eq 0 ] || { grep -B3 "type=\"$state\"" "$work/copy.ts" | head -n 40; fail "$count $state entries"; }
done
entries=$(grep -c "<message" "$work/copy.ts" || true)
[ "$entries" -gt 20 ] || fail "only $entries entries: lupdate found the texts of the code?"

"$lrelease" "$ts" -qm "$work/en.qm" >"$work/lrelease.log" 2>&1 || { cat "$work/lrelease.log"; fail "lrelease failed"; }
grep -q " 0 unfinished" "$work/lrelease.log" || { cat "$work/lrelease.log"; fail "lrelease reports unfinished entries"; }
grep -q "ignored" "$work/lrelease.log" && { cat "$work/lrelease.log"; fail "lrelease ignored entries"; }

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "translations: $entries entries, complete and up to date"
