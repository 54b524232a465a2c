#!/usr/bin/env bash
# Installs the missing Debian packages of the groups named on the command line
# (see packages.txt). A machine that has them all runs no apt at all.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
missing=()
bare=()
while read -r group package releases options _; do
    [[ " $* " == *" $group "* ]] || continue
    [[ -z $releases || ,$releases, == *,$release,* ]] || continue
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status != installed ]] || continue
    if [[ $options == without-recommends ]]; then bare+=("$package"); else missing+=("$package"); fi
done < <(grep -v '^#' "$list")

((${#missing[@]} + ${#bare[@]} > 0)) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
((EUID == 0)) || apt=(sudo "${apt[@]}")
echo "Installing: ${missing[*]} ${bare[*]}"
"${apt[@]}" update
((${#missing[@]} == 0)) || "${apt[@]}" install -y "${missing[@]}"
((${#bare[@]} == 0)) || "${apt[@]}" install -y --no-install-recommends "${bare[@]}"
