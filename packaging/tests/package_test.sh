#!/bin/sh
# Builds the Debian package from a build tree into a scratch folder, unpacks
# it into a scratch root and checks what it holds: its control fields and
# dependencies, the desktop entry, the icons, and that the packaged programs
# run: the window starts, the renderer draws the initial scene exactly as
# the build tree's renderer does.
#   package_test.sh CPACK CPACK_CONFIG VERSION RENDERER IMAGE_EQUAL ICON_SIZE...
set -eu
cpack=$1 config=$2 version=$3 render=$4 equal=$5
shift 5
sizes="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

. "$(dirname "$0")/../../tools/png-size.sh"

# The package. dpkg-shlibdeps (dpkg-dev) finds the library dependencies;
# without it there is no right package to build, so that fails the test.
command -v dpkg-shlibdeps >/dev/null || { echo "FAIL: dpkg-shlibdeps missing (package dpkg-dev)"; exit 1; }
if ! "$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/brovantik_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    cat "$work/cpack.log"; ls -l "$work/out"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi
ok "built $(basename "$deb")"

# Control fields.
dpkg-deb -I "$deb" >"$work/info.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brovantik ] && ok "Package" || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] && ok "Version $version" || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] && ok "Architecture $arch" || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = science ] && ok "Section" || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] && ok "Maintainer" || fail "no Maintainer"
[ -n "$(field Description)" ] && ok "Description" || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' >"$work/depends.txt"
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo fonts-liberation2; do
    grep -qxF "$p" "$work/depends.txt" && ok "depends on $p" || fail "does not depend on $p"
done

# Every file lies under /usr.
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
outside=$(grep -Ev '^\./(usr(/.*)?)?$' "$work/files.txt" || true)
[ -z "$outside" ] && ok "every file under /usr" || fail "files outside /usr: $outside"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Desktop entry and icons.
desktop="$root/usr/share/applications/brovantik.desktop"
if [ -f "$desktop" ]; then
    for line in Type=Application Exec=brovantik Icon=brovantik Terminal=false; do
        grep -qx "$line" "$desktop" && ok "desktop entry: $line" || fail "desktop entry lacks $line"
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" && ok "desktop-file-validate" || fail "desktop-file-validate"
    else
        echo "note: desktop-file-validate not installed (desktop-file-utils), entry not validated"
    fi
else
    fail "no /usr/share/applications/brovantik.desktop"
fi
for n in $sizes; do
    icon="$root/usr/share/icons/hicolor/${n}x${n}/apps/brovantik.png"
    got=$(png_size "$icon")
    [ "$got" = "${n}x${n}" ] && ok "icon ${n}x${n}" || fail "icon ${n}x${n}: '${got:-missing or not a PNG}'"
done

# The programs: on the system's libraries, never the build tree's.
for prog in brovantik brovantik-render; do
    bin="$root/usr/bin/$prog"
    [ -x "$bin" ] || { fail "no executable /usr/bin/$prog"; continue; }
    runpath=$(readelf -d "$bin" | grep -E 'R(UN)?PATH' || true)
    [ -z "$runpath" ] && ok "$prog has no run path" || fail "$prog has a run path: $runpath"
done

# The window starts and keeps running: timeout ends it with 124.
if [ -x "$root/usr/bin/brovantik" ]; then
    set +e
    QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/brovantik" >"$work/app.log" 2>&1
    rc=$?
    set -e
    if [ $rc -eq 124 ]; then ok "brovantik starts and runs"; else cat "$work/app.log"; fail "brovantik ended with $rc"; fi
fi

# The packaged renderer draws the initial scene as the build's renderer does.
if [ -x "$root/usr/bin/brovantik-render" ]; then
    set +e
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/brovantik-render" --out "$work/packaged.png"
    rc=$?
    set -e
    if [ $rc -ne 0 ]; then
        fail "brovantik-render ended with $rc"
    else
        got=$(png_size "$work/packaged.png")
        [ "$got" = 680x680 ] && ok "picture 680x680" || fail "picture is '${got:-not a PNG}'"
        QT_QPA_PLATFORM=offscreen "$render" --out "$work/built.png"
        QT_QPA_PLATFORM=offscreen "$equal" "$work/packaged.png" "$work/built.png" &&
            ok "picture equals the build's" || fail "picture differs from the build's"
    fi
fi

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "package test passed"
