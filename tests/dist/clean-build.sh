#!/usr/bin/env bash
# tests/dist/clean-build.sh RELEASE: builds the packages as Debian's build daemons build them,
# in a fresh tree of RELEASE (bookworm, trixie) that holds only the essential packages,
# build-essential and the package's Build-Depends, as an unprivileged user and with the
# package's tests. Lintian of that release then finds nothing to warn about, and autopkgtest
# runs the package's own tests in a second fresh tree of that release. Needs root and
# mmdebstrap; without them it is skipped.
set -euo pipefail

release=${1:?usage: clean-build.sh RELEASE}
cd "$(dirname "$0")/../.."
source tools/debian-tree.sh

tree=$debian_scratch/build
debian_source_tree "$release" "$tree" build/grokhty

debian_step "$tree" "$release build-deps" sh -c \
    'apt-get update && apt-get build-dep -y /build/grokhty'
debian_step "$tree" "$release builder" sh -c \
    'useradd --create-home builder && chown -R builder: /build'
debian_step "$tree" "$release package" runuser -u builder -- sh -c \
    "cd /build/grokhty && dpkg-buildpackage -us -uc -b -j$(nproc)"
debian_step "$tree" "$release lintian" sh -c 'apt-get install -y lintian &&
    lintian --fail-on error,warning --display-info --pedantic /build/grokhty_*_amd64.changes'

# The package's own tests, from the source as git has it, in a fresh testbed of that release.
tools/source-tree.sh "$debian_scratch/source"
testbed=$debian_scratch/testbed
debian_tree "$release" "$testbed"
debian_step "$testbed" "$release testbed" apt-get update
echo "$release autopkgtest"
autopkgtest --no-built-binaries --output-dir="$debian_scratch/autopkgtest" \
    "$tree"/build/grokhty_*_amd64.deb "$debian_scratch/source/" \
    -- chroot "$testbed" >"$debian_scratch/autopkgtest.log" 2>&1 || {
    tail -n 60 "$debian_scratch/autopkgtest.log" >&2
    tail -n 20 "$debian_scratch"/autopkgtest/*-std* >&2 || true
    echo "FAIL: autopkgtest in a clean $release testbed" >&2
    exit 1
}
echo "The packages build, check clean and pass their own tests on a clean $release."
