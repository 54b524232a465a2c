#!/usr/bin/env bash
# Installs what the game and its tests need, builds both and runs every test.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run test hardening package
tools/build.sh build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# A test that hangs fails after two minutes instead of holding up the run.
ctest --test-dir build --output-on-failure --no-tests=error --timeout 120 -j"$(nproc)" \
    --label-exclude 'package|release'
# The Debian packages, built here and in clean trees of each release, and the whole suite on
# the other release: each takes minutes and a tree of its own. Two at a time, one's downloads
# and waits leave the processors to the other's build.
ctest --test-dir build --output-on-failure --no-tests=error --label-regex 'package|release' -j2
tools/hardening.sh
