#!/usr/bin/env bash
# tests/releases/suite.sh RELEASE: ./test.sh on another supported Debian release (bookworm,
# trixie), as a fresh machine of it runs it: in a new tree of RELEASE from Debian's archive, a
# git clone of this repository at HEAD runs every stage of test.sh, the dependency step, the
# build with warnings as errors, the format and commit checks, the whole suite, fuzzing and the
# sanitizer build, but the package and release checks, which build in clean trees of each
# release already. Needs root, mmdebstrap and git; without them it is skipped.
set -euo pipefail

release=${1:?usage: suite.sh RELEASE}
cd "$(dirname "$0")/../.."
if ! commit=$(git rev-parse --verify --quiet HEAD 2>/dev/null); then
    echo "SKIP: $PWD is not a git checkout; there is no HEAD to clone."
    exit 77
fi
source tools/debian-tree.sh

tree=$debian_scratch/tree
debian_tarball "$release"
debian_tree "$release" "$tree"
# The commit, with the history the commit check reads; what is not committed is not run.
git clone --quiet --no-hardlinks --no-checkout "$PWD" "$tree/grokhty"
git -C "$tree/grokhty" checkout --quiet --detach "$commit"
echo "$release: ./test.sh at ${commit:0:12}"
if ! git diff --quiet HEAD; then
    echo "(the work tree's changes since that commit are not in the run)"
fi

debian_step "$tree" "$release test.sh" sh -c 'cd /grokhty && GROKHTY_SKIP_STAGES=packages ./test.sh'
sed -n '/^=== summary$/,$p' "$debian_scratch/$release test.sh.log"
