#!/usr/bin/env bash
# tools/source-tree.sh DIR: copies the files git tracks, as they stand in the work tree, into
# DIR, which must not exist yet. Build trees, the history and stray local files stay behind;
# a tracked file deleted in the work tree is left out with them. Exits 77 where git cannot
# tell what it tracks.
set -euo pipefail

dest=$(realpath -m "${1:?usage: source-tree.sh DIRECTORY}")
cd "$(dirname "$0")/.."
# Without git, or in a copy without its history, the tracked files are unknown: a test that
# needs them is skipped (status 77).
if ! command -v git >/dev/null; then
    echo "SKIP: git is missing here, so the files it tracks are unknown"
    exit 77
fi
if [[ $(git rev-parse --show-toplevel 2>/dev/null) != "$PWD" ]]; then
    echo "SKIP: $PWD is not a git checkout, so the files git tracks are unknown"
    exit 77
fi
mkdir -p "$(dirname "$dest")"
mkdir "$dest"
tracked() {
    local file
    while IFS= read -r -d '' file; do
        if [[ -e $file || -L $file ]]; then printf '%s\0' "$file"; fi
    done < <(git ls-files -z)
}
tracked | tar --create --null --files-from=- | tar --extract -C "$dest"
