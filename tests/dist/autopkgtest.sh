#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with Debian's autopkgtest on this machine (its
# null back end) against the .deb that tools/package.sh built in the directory given, from a
# copy of the tracked source tree. autopkgtest installs the package and what the tests need;
# every package that was not on the machine before is purged again when this ends.
set -euo pipefail

deb=$(readlink -f "$(echo "${1:?usage: autopkgtest.sh DIRECTORY-OF-THE-DEB-FILES}"/grokhty_*_amd64.deb)")
if ((EUID != 0)); then
    echo "SKIP: autopkgtest on this machine needs root; the package's own tests did not run."
    exit 0
fi
if dpkg-query -W -f='${db:Status-Status}' grokhty 2>/dev/null | grep -qx installed; then
    echo "SKIP: grokhty is already on this machine; the test leaves that install alone."
    exit 0
fi
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)

installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' |
        LC_ALL=C sort
}
installed_packages >"$tmp/packages.before"

undo() {
    local added
    added=$(LC_ALL=C comm -13 "$tmp/packages.before" <(installed_packages))
    if [[ -n $added ]]; then
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300 purge $added \
            >/dev/null || echo "could not purge: $added" >&2
    fi
    rm -rf "$tmp"
}
trap undo EXIT
trap "exit 1" INT TERM HUP

# The tests run from the source tree as git has it, without build trees.
tools/source-tree.sh "$tmp/source"
# Without -B, autopkgtest would build the unbuilt tree again instead of testing the .deb.
autopkgtest --no-built-binaries --output-dir="$tmp/out" "$deb" "$tmp/source/" -- null
