#!/usr/bin/env bash
# tests/dist/appstream.sh validate FILE | validate-tree DIRECTORY: checks the game's AppStream
# metadata with appstreamcli, offline, and fails on anything it reports but this: the game has
# no homepage to name, which AppStream 1.0 warns of, and AppStream 0.16 (Debian 12) does not
# know the developer tag that 1.0 asks for.
set -euo pipefail

command=${1:?usage: appstream.sh validate FILE | validate-tree DIRECTORY}
path=${2:?usage: appstream.sh validate FILE | validate-tree DIRECTORY}
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if [[ $(printf '%s\n' 1.0 "$version" | sort -V | head -n 1) == 1.0 ]]; then
    expected='W url-homepage-missing'
else
    expected='I unknown-tag developer'
fi

report=$(appstreamcli "$command" --no-net "$path" 2>&1) || true
# "W: ru.grokhty.Grokhty:~: url-homepage-missing", indented under its file's name when a
# whole tree is checked, reads as "W url-homepage-missing".
found=$(sed -nE 's/^ *([A-Z]): [^ ]+ (.*)$/\1 \2/p' <<<"$report")
if [[ $found != "$expected" ]]; then
    echo "FAIL: AppStream $version reported other than '$expected' on $path:" >&2
    echo "$report" >&2
    exit 1
fi
echo "AppStream $version finds only the expected '$expected' in $path."
