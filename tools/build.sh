#!/usr/bin/env bash
# tools/build.sh DIR [ARG...]: configures and builds the tree into DIR, optimised and with debug
# symbols for bug reports; the arguments after DIR go to the configure step.
set -euo pipefail

cd "$(dirname "$0")/.."
dir=$1
shift
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" -j"$(nproc)"
