#!/usr/bin/env bash
# Every commit since the habit began, merges aside, has a subject of at most 72 characters,
# a blank line and a body that says why. A copy of the tree without git, or a clone without
# the commit the habit began at, is skipped (status 77).
set -euo pipefail
export LC_ALL=C.UTF-8

# The last commit before the habit; the ones after it keep it.
since=eb4a23472d242ca26db1166b9c44200215e5997b
root=$(realpath "$(dirname "$0")/../..")
if [[ $(git -C "$root" rev-parse --show-toplevel 2>/dev/null) != "$root" ]] ||
    ! git -C "$root" cat-file -e "$since^{commit}" 2>/dev/null; then
    echo "SKIP: $root holds no history back to $since; the messages are unknown."
    exit 77
fi
cd "$root"
bad=()
while read -r commit; do
    mapfile -t lines < <(git log -1 --format=%B "$commit")
    subject=${lines[0]-}
    ((${#subject} <= 72)) || bad+=("$commit: a subject of ${#subject} characters")
    if ((${#lines[@]} < 3)) || [[ -n ${lines[1]} || -z ${lines[2]} ]]; then
        bad+=("$commit: no blank line and body after the subject")
    fi
done < <(git rev-list --no-merges "$since..HEAD")
((${#bad[@]} == 0)) || {
    echo "FAIL: commit messages want a subject of at most 72 characters and a body:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
}
echo "Every commit since ${since:0:7} has a short subject and a body."
