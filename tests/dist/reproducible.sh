#!/usr/bin/env bash
# Builds the Debian packages a second time, from a copy of the tree at another path, under
# another umask, locale and time zone and with another number of jobs, and checks that each
# .deb is byte for byte the one that tools/package.sh built in the directory given. The second
# build skips the package's tests, which put nothing into the packages.
set -euo pipefail

dir=$(readlink -f "${1:?usage: reproducible.sh DIRECTORY-OF-THE-DEB-FILES}")
cd "$(dirname "$0")/../.."
if ! command -v dpkg-buildpackage >/dev/null; then
    echo "SKIP: dpkg-buildpackage is missing here (package dpkg-dev)"
    exit 77
fi
if [[ -z $(find "$dir" -maxdepth 1 -name '*.deb' 2>/dev/null) ]]; then
    echo "SKIP: package_build made no package in $dir (it was skipped)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The build's tools keep their temporary files in the test's folder, which goes with it.
export TMPDIR=$tmp

tree=$tmp/elsewhere/grokhty-src
tools/source-tree.sh "$tree"
if ! (cd "$tree" && umask 0077 &&
    env LC_ALL=C TZ=Asia/Vladivostok DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -j3) \
    >"$tmp/build.log" 2>&1; then
    tail -n 40 "$tmp/build.log"
    exit 1
fi
for deb in "$dir"/*.deb; do
    cmp "$deb" "$tmp/elsewhere/$(basename "$deb")" || {
        echo "FAIL: $(basename "$deb") differs when built elsewhere" >&2
        exit 1
    }
done
echo "The packages build byte for byte the same elsewhere: $(cd "$dir" && echo *.deb)."
