#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/install-deps.sh against a stand-in package manager: it waits while
# another one holds the lock, and names the package that cannot be
# installed. The stand-ins count their calls; nothing is timed.
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# dpkg-query: installed is what the stand-in apt-get installed.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for last; do :; done
grep -qx "$last" "$STANDIN_STATE/installed" 2>/dev/null && printf 'install ok installed' && exit 0
exit 1
STANDIN
# apt-get: the lock is held for the first $STANDIN_LOCKED calls; "broken"
# is known but cannot be installed, "nosuch" is not known at all.
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
calls=$(($(cat "$STANDIN_STATE/calls" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$STANDIN_STATE/calls"
if [ "$calls" -le "$STANDIN_LOCKED" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4711 (unattended-upgr)" >&2
    exit 100
fi
[ "$1" = update ] && exit 0
rc=0
for p; do
    case $p in
    -*|install) ;;
    broken) echo "E: broken has unmet dependencies" >&2; rc=100 ;;
    nosuch) echo "E: Unable to locate package nosuch" >&2; rc=100 ;;
    *) echo "$p" >>"$STANDIN_STATE/installed" ;;
    esac
done
exit $rc
STANDIN
cat >"$work/bin/apt-cache" <<'STANDIN'
#!/bin/sh
for last; do :; done
[ "$last" != nosuch ]
STANDIN
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*

run() {
    rm -rf "$work/state"
    mkdir "$work/state"
    STANDIN_STATE=$work/state STANDIN_LOCKED=$1 INSTALL_DEPS_PACKAGES=$2 INSTALL_DEPS_LOCK_WAIT=$3 \
        INSTALL_DEPS_LOCK_PAUSE=1 PATH="$work/bin:$PATH" sh "$script" >"$work/out" 2>&1
}

# The lock held for three tries: it waits, says so, and installs.
run 3 "alpha beta" 300 || fail "gave up while the lock was held: $(cat "$work/out")"
grep -q "holds the lock; waiting up to 300 seconds" "$work/out" || fail "did not say it waits: $(cat "$work/out")"
[ "$(grep -c "waiting up to" "$work/out")" -eq 1 ] || fail "said it waits more than once"
grep -qx beta "$work/state/installed" || fail "beta was not installed"

# The lock never freed: it gives up at the end of its wait, with words.
if run 1000 "alpha" 3; then fail "succeeded with the lock held"; fi
grep -q "still holds the lock after 3 seconds" "$work/out" || fail "no words on giving up: $(cat "$work/out")"
[ "$(cat "$work/state/calls")" -le 5 ] || fail "tried $(cat "$work/state/calls") times in a wait of 3 seconds"

# A package that cannot be installed is named, the others are not.
if run 0 "alpha broken nosuch" 300; then fail "succeeded with a broken package"; fi
grep -q "the package broken could not be installed" "$work/out" || fail "broken not named: $(cat "$work/out")"
grep -q "the package nosuch is not in the configured package sources" "$work/out" ||
    fail "nosuch not named: $(cat "$work/out")"
if grep -q "package alpha" "$work/out"; then fail "named alpha, which was installed"; fi

# Nothing missing: nothing is called.
rm -rf "$work/state" && mkdir "$work/state" && echo alpha >"$work/state/installed"
STANDIN_STATE=$work/state STANDIN_LOCKED=0 INSTALL_DEPS_PACKAGES=alpha PATH="$work/bin:$PATH" sh "$script" ||
    fail "failed with nothing missing"
[ ! -e "$work/state/calls" ] || fail "called apt-get with nothing missing"
echo "install-deps: all cases pass"
