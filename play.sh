#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in the player's play directory.
set -euo pipefail

cd "$(dirname "$0")"
tools/install-deps.sh run
tools/build.sh -DBUILD_TESTING=OFF
exec build/bin/grokhty-launch
