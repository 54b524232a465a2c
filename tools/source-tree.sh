#!/usr/bin/env bash
# tools/source-tree.sh DIR: copies the files git tracks, as they stand in the work tree, into
# DIR, which must not exist yet. Build trees, the history and stray local files stay behind;
# a tracked file deleted in the work tree is left out with them.
set -euo pipefail

dest=$(realpath -m "${1:?usage: source-tree.sh DIRECTORY}")
cd "$(dirname "$0")/.."
mkdir -p "$(dirname "$dest")"
mkdir "$dest"
tracked() {
    local file
    while IFS= read -r -d '' file; do
        if [[ -e $file || -L $file ]]; then printf '%s\0' "$file"; fi
    done < <(git ls-files -z)
}
tracked | tar --create --null --files-from=- | tar --extract -C "$dest"
