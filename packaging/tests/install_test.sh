#!/usr/bin/env bash
# Installs the suite from a build folder into a temporary DESTDIR, the way a laboratory
# computer gets it, and checks the installed tree: every file in its place, the desktop
# entries and the AppStream metadata valid and pointing at installed programs and icons, and
# the installed programs working when started from an empty folder, far from the build.
#
#   install_test.sh BUILD_DIR VERSION PACKAGE
set -uo pipefail
build=$1
version=$2
package=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/lab-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
usr=$root/usr
empty=$work/empty
mkdir -p "$empty"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Runs a checker; its output is shown only when it fails.
check() {
    local out
    if ! out=$("$@" 2>&1); then
        fail "$*"
        echo "$out"
    fi
}

if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

ids=(org.lowtemplab.pathscope org.lowtemplab.ohmtherm org.lowtemplab.vaportherm)
programs=(Pathscope pathscope-batch Ohmtherm Vaportherm)

# ---- the tree ---------------------------------------------------------------------------
for p in "${programs[@]}"; do
    [ -x "$usr/bin/$p" ] || fail "bin/$p missing or not executable"
done
for f in share/pathscope/Jazyk.xls share/pathscope/sample_tracks.txt "share/doc/$package/copyright"; do
    [ -s "$usr/$f" ] || fail "$f missing or empty"
done
for id in "${ids[@]}"; do
    for f in "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
             "share/metainfo/$id.metainfo.xml"; do
        [ -s "$usr/$f" ] || fail "$f missing or empty"
    done
done

# ---- manual pages, licence, changelog: compressed where Debian wants it, of this version ----
for p in "${programs[@]}"; do
    man=$usr/share/man/man1/$p.1.gz
    if ! text=$(gzip -dc "$man" 2>/dev/null); then
        fail "share/man/man1/$p.1.gz missing or no gzip file"
        continue
    fi
    grep -q "$p $version" <<<"$text" || fail "the manual page of $p does not carry version $version"
    warnings=$(groff -ww -z -man -Tutf8 <<<"$text" 2>&1)
    [ -z "$warnings" ] || fail "the manual page of $p does not format cleanly: $warnings"
done
changelog=$usr/share/doc/$package/changelog.gz
if top=$(gzip -dc "$changelog" 2>/dev/null | head -n 1); then
    [ "$top" = "$package ($version) unstable; urgency=medium" ] ||
        fail "the changelog's latest entry is '$top', not one of $package $version"
else
    fail "share/doc/$package/changelog.gz missing or no gzip file"
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$usr/share/doc/$package/copyright" 2>/dev/null || fail "the copyright file is not machine-readable"

# ---- menu entries, icons and metadata -----------------------------------------------------
for id in "${ids[@]}"; do
    desktop=$usr/share/applications/$id.desktop
    metainfo=$usr/share/metainfo/$id.metainfo.xml
    icon=$usr/share/icons/hicolor/scalable/apps/$id.svg
    [ -f "$desktop" ] && check desktop-file-validate "$desktop"
    [ -f "$metainfo" ] && check appstreamcli validate --no-net "$metainfo"
    # The menu starts an installed program and shows an installed icon that draws.
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" 2>/dev/null)
    [ -n "$exec" ] && [ -x "$usr/bin/$exec" ] || fail "$id.desktop: Exec '$exec' is not an installed program"
    [ "$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)" = "$id" ] || fail "$id.desktop: Icon is not $id"
    [ -f "$icon" ] && check rsvg-convert -w 48 -h 48 -o "$work/$id.png" "$icon"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" 2>/dev/null ||
        fail "$id.metainfo.xml does not launch $id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" 2>/dev/null ||
        fail "$id.metainfo.xml names no release $version"
done

# ---- the installed programs, from an empty folder with settings of their own ----------------
cd "$empty" || exit 1
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

# --version and --help are answered before any window exists: no display needed.
for p in "${programs[@]}"; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$p" --version 2>&1)
    [ "$out" = "$p $version" ] || fail "$p --version printed '$out', not '$p $version'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$p" --help 2>&1)
    case $out in
    "Usage: $p "*) ;;
    *) fail "$p --help printed: $out" ;;
    esac
done

# The batch on the installed sample file computes what the program in the build folder does.
if "$usr/bin/pathscope-batch" "$usr/share/pathscope/sample_tracks.txt" -o "$work/installed.txt" &&
    "$build/bin/pathscope-batch" "$usr/share/pathscope/sample_tracks.txt" -o "$work/built.txt"; then
    [ "$(wc -l <"$work/installed.txt")" -gt 1 ] || fail "pathscope-batch wrote no rows"
    cmp -s "$work/installed.txt" "$work/built.txt" || fail "the installed pathscope-batch computes other numbers"
else
    fail "pathscope-batch on the installed sample file"
fi

# Pathscope started from the empty folder reads the installed language table.
found=$("$usr/bin/Pathscope" --language-table 2>&1)
[ "$found" = "$(realpath "$usr/share/pathscope/Jazyk.xls")" ] ||
    fail "Pathscope --language-table from an empty folder: '$found'"
[ -z "$(ls -A "$empty")" ] || fail "the programs left files in the working folder: $(ls -A "$empty")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installed tree failed"
    exit 1
fi
echo "installed tree in order"
