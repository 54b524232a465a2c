# shellcheck shell=bash
# Shared steps of the scripts that play the game beside the system's real clients: another
# user, other processes' locks, file systems of their own. Sourced after lib.sh.

# A throw the clock pins: logged in from a pocket of 20, 10 staked on it come back as a pair.
# shellcheck disable=SC2034 # the scripts that source this use it
winning_clock=1766059200

# need_root WHAT: the test runs as root to do WHAT, and is skipped without it.
need_root() {
    [[ $(id -u) == 0 ]] || skip "this test runs as root, to $1; it is $(id -un) here"
}

# as_stranger COMMAND...: runs COMMAND as a second local user, nobody, with no groups.
as_stranger() {
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
}

# holds DIR FILE WHAT: FILE in DIR holds WHAT as savecheck prints it ("player NAME POCKET"
# or "record MONEY NAME").
holds() {
    [[ $("$SAVECHECK" "${3%% *}" "$1/$2" 2>/dev/null) == "$3" ]]
}
