#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in the player's play directory.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run
# A build directory of its own: build/ is the tests', and a game built without them there
# would leave ctest listing test binaries that no longer match the code.
tools/build.sh build-play -DBUILD_TESTING=OFF
exec build-play/bin/grokhty-launch
