#!/usr/bin/env bash
# Makes the Debian package from a build folder, as `cpack -G DEB` in it does, and checks it with
# lintian, Debian's package checker: not one error or warning (its informational notes pass).
# The package is made in a temporary folder, so that the build folder's own stays as it was.
#
#   package_test.sh BUILD_DIR PACKAGE VERSION
set -uo pipefail
build=$1
package=$2
version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/lab-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb=$work/out/${package}_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "FAIL: cpack made no $(basename "$deb"): $(ls "$work/out")"
    exit 1
fi

# lintian warns that it runs as root, which is no finding about the package.
found=$(lintian --fail-on none "$deb" 2>&1 | grep -v 'running with root privileges')
tags=$(grep -E '^[EW]: ' <<<"$found")
if [ -n "$tags" ]; then
    echo "$tags"
    echo "FAIL: lintian finds errors or warnings in $(basename "$deb")"
    exit 1
fi
if grep -q . <<<"$(grep -vE '^[IPXON]: ' <<<"$found")"; then
    echo "$found"
    echo "FAIL: lintian did not run"
    exit 1
fi
echo "$(basename "$deb"): no lintian error or warning"
