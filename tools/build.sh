#!/usr/bin/env bash
# Configures and builds the tree into build/, optimised and with debug symbols for bug reports;
# extra arguments go to the configure step.
set -euo pipefail

cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
