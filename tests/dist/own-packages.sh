# Sourced by a test that installs packages: it installs them through install_own, which notes
# every package that apt newly brings in, and remove_own purges exactly those again. What the
# machine had before, and what anything else installs meanwhile, stays as it is. Such a test
# runs only as root, and only where grokhty is not on the machine already.

own_apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300)
own_packages=()

# package_status NAME: dpkg's word for the package's state ("installed", "config-files"...),
# or nothing for a package dpkg has never known.
package_status() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true
}

# on_machine NAME: the package is there in some state; its configuration files count.
on_machine() {
    local status
    status=$(package_status "$1")
    [[ -n $status && $status != not-installed ]]
}

# skip_without_root WHAT: ends the test as skipped (status 77), saying what did not run.
skip_without_root() {
    ((EUID == 0)) && return
    echo "SKIP: $1"
    exit 77
}

# skip_without_deb FILE: ends the test as skipped where package_build made no package, since
# it was skipped itself.
skip_without_deb() {
    [[ -e $1 ]] && return
    echo "SKIP: package_build made no package $1 (it was skipped)"
    exit 77
}

# skip_if_on_machine NAME: ends the test as skipped where the package is there already, since
# purging it afterwards would take what the test did not bring.
skip_if_on_machine() {
    on_machine "$1" || return 0
    echo "SKIP: $1 is already on this machine; the test leaves that install alone."
    exit 77
}

# install_own ARG...: apt-get install ARG... (names or .deb files), noting what is new.
install_own() {
    local new
    # "Inst name (version …)" is a new package; an upgrade reads "Inst name [old] (new …)".
    mapfile -t new < <("${own_apt[@]}" install --simulate "$@" |
        sed -n 's/^Inst \([^ ]*\) (.*/\1/p')
    own_packages+=("${new[@]}")
    "${own_apt[@]}" install "$@"
}

# install_own_logged LOG ARG...: install_own ARG... with its output in LOG, which is shown
# when it fails.
install_own_logged() {
    local log=$1
    shift
    install_own "$@" >"$log" 2>&1 && return
    echo "apt-get install: $(<"$log")" >&2
    return 1
}

# remove_own: purges the packages install_own brought in that are still on the machine.
remove_own() {
    local package left=()
    for package in "${own_packages[@]}"; do
        if on_machine "$package"; then left+=("$package"); fi
    done
    ((${#left[@]} == 0)) || "${own_apt[@]}" purge "${left[@]}" >/dev/null ||
        echo "could not purge: ${left[*]}" >&2
    own_packages=()
}
