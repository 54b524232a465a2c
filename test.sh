#!/usr/bin/env bash
# Installs what the game and its tests need, builds both and runs every test.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run test
tools/build.sh -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
