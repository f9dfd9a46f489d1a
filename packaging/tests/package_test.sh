#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree into a scratch folder, checks
# it with lintian (errors and warnings fail), unpacks it into a scratch root
# and checks what it holds: its control fields and dependencies, the
# licence and changelog, the manual pages, the desktop entry and AppStream
# metainfo (both validated), the icons, and that the packaged programs run:
# --help and --version without a display, the window starts, the renderer
# draws the initial scene exactly as the build tree's renderer does.
#   package_test.sh CPACK CPACK_CONFIG VERSION APP_ID RENDERER IMAGE_EQUAL ICON_SIZE...
set -eu
cpack=$1 config=$2 version=$3 app_id=$4 render=$5 equal=$6
shift 6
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

# Every tool the checks below use: missing, the test fails rather than skips.
for tool in lintian man appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (tools/install-deps.sh installs it)"; exit 1; }
done

# Debian's own checks of the package: any error or warning fails.
set +e
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
rc=$?
set -e
grep -v '^running with root privileges' "$work/lintian.txt" || true
[ $rc -eq 0 ] && ok "lintian: no errors, no warnings" || fail "lintian ended with $rc"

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

# Licence and changelog.
doc="$root/usr/share/doc/brovantik"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" 2>/dev/null &&
    grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" && ok "copyright: machine-readable, GPL-3.0-or-later" ||
    fail "no machine-readable copyright naming GPL-3.0-or-later"
top=$(gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1)
case "$top" in
    "brovantik ($version) "*) ok "changelog.gz starts with $version" ;;
    *) fail "changelog.gz starts with '$top'" ;;
esac

# Manual pages, German and English, render without complaint.
for page in man/de/man1/brovantik.1.gz man/de/man1/brovantik-render.1.gz \
            man/man1/brovantik.1.gz man/man1/brovantik-render.1.gz; do
    file="$root/usr/share/$page"
    if [ ! -f "$file" ]; then fail "no /usr/share/$page"; continue; fi
    if LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" >"$work/man.txt" 2>"$work/man.err" && [ ! -s "$work/man.err" ] &&
        grep -q -- '--version' "$work/man.txt"; then
        ok "man -l /usr/share/$page"
    else
        cat "$work/man.err"; fail "man -l /usr/share/$page"
    fi
done
for page in man/de/man1/brovantik-render.1.gz man/man1/brovantik-render.1.gz; do
    gzip -dc "$root/usr/share/$page" >"$work/page.txt" 2>/dev/null || true
    for option in left right lpol rpol lx rx ly ry lunits runits start updown gray bg \
                  equipotentials arrows preview scene out svg stats threads help version; do
        grep -qF -- "\\-\\-$option" "$work/page.txt" || fail "/usr/share/$page lacks --$option"
    done
done

# Desktop entry and AppStream metainfo, named after the same id.
desktop="$root/usr/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
    for line in Type=Application "Exec=brovantik %f" "MimeType=image/png;image/svg+xml;" Icon=brovantik Terminal=false; do
        grep -qxF "$line" "$desktop" && ok "desktop entry: $line" || fail "desktop entry lacks $line"
    done
    desktop-file-validate "$desktop" && ok "desktop-file-validate" || fail "desktop-file-validate"
else
    fail "no /usr/share/applications/$app_id.desktop"
fi
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" && ok "appstreamcli validate --no-net" || fail "appstreamcli validate"
    grep -qF "<id>$app_id</id>" "$metainfo" && ok "metainfo id $app_id" || fail "metainfo id is not $app_id"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" &&
        ok "metainfo launches $app_id.desktop" || fail "metainfo launches no $app_id.desktop"
    grep -qF "<release version=\"$version\"" "$metainfo" && ok "metainfo release $version" ||
        fail "metainfo has no release $version"
    grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" && ok "metainfo licence" ||
        fail "metainfo licence"
else
    fail "no /usr/share/metainfo/$app_id.metainfo.xml"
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

# --help and --version: exit 0, on standard output, without a display.
for prog in brovantik brovantik-render; do
    bin="$root/usr/bin/$prog"
    [ -x "$bin" ] || continue
    for option in --help --version; do
        set +e
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
            "$bin" "$option" >"$work/out.txt" 2>"$work/err.txt"
        rc=$?
        set -e
        if [ $rc -eq 0 ] && [ ! -s "$work/err.txt" ] && [ -s "$work/out.txt" ]; then
            ok "$prog $option without a display"
        else
            cat "$work/err.txt"; fail "$prog $option: exit $rc, $(wc -c <"$work/out.txt") bytes out, $(wc -c <"$work/err.txt") bytes err"
        fi
    done
    head -n 1 "$work/out.txt" | grep -qxF "$prog $version" && ok "$prog --version says $version" ||
        fail "$prog --version says '$(head -n 1 "$work/out.txt")'"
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
