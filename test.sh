#!/usr/bin/env bash
# Installs what the game and its tests need, builds both and runs every test.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run test hardening package
tools/build.sh build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# A test that hangs fails after two minutes instead of holding up the run.
ctest --test-dir build --output-on-failure --no-tests=error --timeout 120 -j"$(nproc)"
# The Debian packages: built from a copy of the tree, checked, built again elsewhere to the
# same bytes, then installed and played, by hand and by autopkgtest.
tools/package.sh
tests/dist/package.sh build/package
tests/dist/reproducible.sh build/package
XCLOSE=build/tests/e2e/xclose tests/dist/installed.sh build/package
tests/dist/autopkgtest.sh build/package
tools/hardening.sh
