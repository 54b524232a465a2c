#!/usr/bin/env bash
# Installs the missing Debian packages of the groups named on the command line
# (see packages.txt). A machine that has them all runs no apt at all.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
missing=()
while read -r group package releases _; do
    [[ " $* " == *" $group "* ]] || continue
    [[ -z $releases || ,$releases, == *,$release,* ]] || continue
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done < <(grep -v '^#' "$list")

((${#missing[@]} > 0)) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
((EUID == 0)) || apt=(sudo "${apt[@]}")
echo "Installing: ${missing[*]}"
"${apt[@]}" update
"${apt[@]}" install -y "${missing[@]}"
