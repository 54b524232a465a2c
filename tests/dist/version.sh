#!/usr/bin/env bash
# tests/dist/version.sh VERSION: what ships beside the binary names the version the project
# declares, which the game's own texts take from it: both man pages, the newest release in
# the AppStream metainfo, and the upstream part of the Debian package's version.
set -euo pipefail

version=${1:?usage: version.sh VERSION}
cd "$(dirname "$0")/../.."
failed=0

# expect WHAT FOUND: WHAT names the project's version.
expect() {
    [[ $2 == "$version" ]] && return
    echo "FAIL: $1 names version '$2', the project $version" >&2
    failed=1
}

for page in dist/man/*.6; do
    expect "$page" "$(sed -n '1s/^\.TH .* "Grokhty \([^"]*\)".*/\1/p' "$page")"
done
expect "the metainfo's newest release" "$(grep -m1 -o '<release version="[^"]*"' \
    dist/ru.grokhty.Grokhty.metainfo.xml | sed 's/.*"\(.*\)"/\1/')"
expect debian/changelog "$(sed -n '1s/^grokhty (\([^-)]*\)-[^)]*).*/\1/p' debian/changelog)"
((failed == 0)) && echo "Everything that ships names version $version."
exit "$failed"
