#!/usr/bin/env bash
# Copies the source tree as git tracks it, with the working tree's changes but without build
# trees or anything else untracked, into the directory given, which must not exist yet.
set -euo pipefail

dest=${1:?usage: source-tree.sh DIRECTORY}
cd "$(dirname "$0")/.."
mkdir -p "$(dirname "$dest")"
mkdir "$dest"
git ls-files -z | tar --create --null --files-from=- | tar --extract -C "$dest"
