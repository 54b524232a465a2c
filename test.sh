#!/usr/bin/env bash
# Installs what the game and its tests need, builds both and runs every test.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run test hardening package
tools/build.sh build -DBUILD_TESTING=ON
# A test that hangs fails after two minutes instead of holding up the run.
ctest --test-dir build --output-on-failure --no-tests=error --timeout 120 -j"$(nproc)"
# The Debian packages: built from a copy of the tree, checked, then installed and played.
tools/package.sh
tests/dist/package.sh build/package
XCLOSE=build/tests/e2e/xclose tests/dist/installed.sh build/package
tools/hardening.sh
