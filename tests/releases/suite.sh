#!/usr/bin/env bash
# tests/releases/suite.sh RELEASE: the game's whole suite on another supported Debian release
# (bookworm, trixie), as a fresh machine of it runs it: in a new tree of RELEASE from Debian's archive,
# the dependency step of test.sh installs what is missing, the tree builds with warnings as
# errors, and every CTest test but the package and release checks passes, the real clients' included. Needs
# root and mmdebstrap; without them it is skipped.
set -euo pipefail

release=${1:?usage: suite.sh RELEASE}
cd "$(dirname "$0")/../.."
source tools/debian-tree.sh

tree=$debian_scratch/tree
debian_source_tree "$release" "$tree" grokhty

debian_step "$tree" "$release dependencies" sh -c \
    'cd /grokhty && apt-get update && tools/install-deps.sh run test hardening package'
debian_step "$tree" "$release build" sh -c 'cd /grokhty &&
    tools/build.sh build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON'
debian_step "$tree" "$release tests" sh -c "cd /grokhty && ctest --test-dir build \
    --output-on-failure --no-tests=error --timeout 120 -j$(nproc) --label-exclude 'package|release'"
grep -E '^[0-9]+% tests passed' "$debian_scratch/$release tests.log"
