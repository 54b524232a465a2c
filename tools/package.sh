#!/usr/bin/env bash
# Builds the Debian packages from a copy of the tracked files, as they stand in the work tree,
# in $PACKAGE_DIR (build/package/ without it), so dpkg-buildpackage leaves its .deb, .changes
# and .buildinfo files there rather than beside the repository. The build log goes to
# build.log there; extra arguments go to dpkg-buildpackage.
set -euo pipefail

cd "$(dirname "$0")/.."
out=${PACKAGE_DIR:-build/package}
rm -rf "$out"
mkdir -p "$out"
if ! command -v dpkg-buildpackage >/dev/null; then
    echo "SKIP: dpkg-buildpackage is missing here (package dpkg-dev)"
    exit 77
fi
tools/source-tree.sh "$out/grokhty"
echo "Building the Debian packages in $out (log: $out/build.log)"
if ! (cd "$out/grokhty" && dpkg-buildpackage -us -uc -b -j"$(nproc)" "$@") >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log"
    exit 1
fi
rm -rf "$out/grokhty"
ls "$out"/*.deb
