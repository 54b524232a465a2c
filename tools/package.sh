#!/usr/bin/env bash
# Builds the Debian packages from a copy of the tracked files, as they stand in the work tree,
# in build/package/, so dpkg-buildpackage leaves its .deb, .changes and .buildinfo files there
# rather than beside the repository.
# The build log goes to build/package/build.log; extra arguments go to dpkg-buildpackage.
set -euo pipefail

cd "$(dirname "$0")/.."
out=build/package
rm -rf "$out"
mkdir -p "$out/grokhty"
# Only what git tracks: build trees, the history and stray local files stay behind. A tracked
# file deleted in the work tree is left out with them.
tracked() {
    local file
    while IFS= read -r -d '' file; do
        if [[ -e $file || -L $file ]]; then printf '%s\0' "$file"; fi
    done < <(git ls-files -z)
}
tracked | tar --create --null --files-from=- | tar --extract -C "$out/grokhty"
echo "Building the Debian packages in $out (log: $out/build.log)"
if ! (cd "$out/grokhty" && dpkg-buildpackage -us -uc -b -j"$(nproc)" "$@") >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log"
    exit 1
fi
rm -rf "$out/grokhty"
ls "$out"/*.deb
