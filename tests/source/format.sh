#!/usr/bin/env bash
# Every C++ file git tracks is as clang-format lays it out by the root's .clang-format; the
# test names the files that drifted. Debian 12's clang-format (14) and Debian 13's (19) both
# run it, each on its own release, so the layout is one that both keep. A copy of the tree
# without git's index (a package build) cannot tell what is tracked, and is skipped (77).
set -euo pipefail

root=$(realpath "$(dirname "$0")/../..")
if [[ $(git -C "$root" rev-parse --show-toplevel 2>/dev/null) != "$root" ]]; then
    echo "SKIP: $root is not a git checkout; its tracked files are unknown."
    exit 77
fi
command -v clang-format >/dev/null || {
    echo "FAIL: clang-format is missing (tools/install-deps.sh test installs it)" >&2
    exit 1
}
cd "$root"
mapfile -d '' -t files < <(git ls-files -z -- '*.cpp' '*.h')
((${#files[@]} > 0)) || {
    echo "FAIL: git lists no C++ files" >&2
    exit 1
}
drifted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" 2>/dev/null || drifted+=("$file")
done
((${#drifted[@]} == 0)) || {
    echo "FAIL: not laid out as .clang-format says by $(clang-format --version):" >&2
    printf '  %s\n' "${drifted[@]}" >&2
    echo "clang-format -i fixes them; where it undoes another release's layout, rewrite the" \
        "construct so that clang-format 14 and 19 agree." >&2
    exit 1
}
echo "${#files[@]} C++ files are laid out as .clang-format says."
