#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with Debian's autopkgtest on this machine (its
# null back end) against the .deb that tools/package.sh built in the directory given, from a
# copy of the tracked source tree. The package and what its tests depend on are installed
# first, and exactly those are purged again when this ends. Skipped (status 77) without
# root, or where grokhty is already installed.
set -euo pipefail

deb=$(readlink -f "$(echo "${1:?usage: autopkgtest.sh DIRECTORY-OF-THE-DEB-FILES}"/grokhty_*_amd64.deb)")
cd "$(dirname "$0")/../.."
# shellcheck source=own-packages.sh
source tests/dist/own-packages.sh
skip_without_root "autopkgtest on this machine needs root; the package's own tests did not run."
skip_if_on_machine grokhty
skip_without_deb "$deb"
if ! command -v autopkgtest >/dev/null; then
    echo "SKIP: autopkgtest is missing here (package autopkgtest)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'remove_own; rm -rf "$tmp"' EXIT
trap "exit 1" INT TERM HUP

# What the tests depend on, the package itself ("@") among them.
mapfile -t depends < <(sed -n 's/^Depends: //p' debian/tests/control | tr ',' '\n' |
    sed 's/^ *//; s/ *$//' | sed "s|^@\$|$deb|")
install_own_logged "$tmp/apt.log" "${depends[@]}" || exit 1
# The tests run from the source tree as git has it, without build trees.
tools/source-tree.sh "$tmp/source"
# Without -B, autopkgtest would build the unbuilt tree again instead of testing the .deb.
autopkgtest --no-built-binaries --output-dir="$tmp/out" "$deb" "$tmp/source/" -- null
