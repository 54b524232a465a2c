# Sourced by a test that installs packages: it installs them through install_own, which notes
# every package that apt newly brings in, and remove_own purges exactly those again. What the
# machine had before, and what anything else installs meanwhile, stays as it is.

own_apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300)
own_packages=()

# install_own ARG...: apt-get install ARG... (names or .deb files), noting what is new.
install_own() {
    local new
    # "Inst name (version …)" is a new package; an upgrade reads "Inst name [old] (new …)".
    mapfile -t new < <("${own_apt[@]}" install --simulate "$@" |
        sed -n 's/^Inst \([^ ]*\) (.*/\1/p')
    own_packages+=("${new[@]}")
    "${own_apt[@]}" install "$@"
}

# remove_own: purges the packages install_own brought in that are still on the machine.
remove_own() {
    local package status left=()
    for package in "${own_packages[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ -z $status || $status == not-installed ]] || left+=("$package")
    done
    ((${#left[@]} == 0)) || "${own_apt[@]}" purge "${left[@]}" >/dev/null ||
        echo "could not purge: ${left[*]}" >&2
    own_packages=()
}
