#!/usr/bin/env bash
# Installs the game's package as a user would, starts grokhty-launch by the desktop entry's
# command as a fresh unprivileged user with an empty home under Xvfb, checks that the window
# comes up and the play directory is seeded, ends the game and removes the package. Whatever
# it changes on the machine (packages, the user) is undone when it ends, passed or failed.
# With --installed it tests the package already on the machine, as autopkgtest installs it,
# and leaves it there. Skipped (status 77) without root, or where grokhty is already installed.
# Needs root, the directory of the .deb files and XCLOSE (tests/e2e/xclose) in the environment.
# shellcheck source=../e2e/lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"

# shellcheck source=own-packages.sh
source "$(dirname "$0")/own-packages.sh"

where=${1:?usage: installed.sh DIRECTORY-OF-THE-DEB-FILES | --installed}
skip_without_root "installing the package needs root; the installed game was not tested."
if [[ $where == --installed ]]; then
    [[ $(package_status grokhty) == installed ]] || fail "grokhty is not installed"
else
    skip_if_on_machine grokhty
    deb=$(readlink -f "$(echo "$where"/grokhty_*_amd64.deb)")
    [[ -e $deb ]] || skip "package_build made no package in $where (it was skipped)"
fi

user=grokhty-test-$$
home=$e2e_tmp/home

# Ends the test's processes, then the test user's, removes the user, then purges the packages
# the test installed.
undo() {
    stop_own
    if id "$user" >/dev/null 2>&1; then
        python3 "$e2e_lib/signal_own.py" --user "$user" KILL
        userdel "$user" || echo "could not remove the user $user" >&2
    fi
    remove_own
    e2e_cleanup
}
trap undo EXIT
# A stopped test ends through its exit trap too.
trap "exit 1" INT TERM HUP

if [[ -n ${deb-} ]]; then
    install_own_logged "$e2e_tmp/apt.log" "$deb" || fail "the package did not install"
fi

# The X server lets every local client in; the user's home sits in the test's directory.
useradd --home-dir "$home" --no-create-home --shell /usr/sbin/nologin --user-group "$user"
chmod 0711 "$e2e_tmp"
mkdir -m 0700 "$home" "$e2e_tmp/user-runtime"
chown "$user:$user" "$home" "$e2e_tmp/user-runtime"
start_x
# The command a desktop runs from the menu, as it stands in the installed entry.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/ru.grokhty.Grokhty.desktop)
[[ $command == grokhty-launch ]] || fail "the menu entry runs '$command'"
# A desktop session gives the user a runtime folder; without one, Qt makes one in /tmp that
# outlives the user. No session bus: the game would start one of its own.
run_in "$home" runuser -u "$user" -- env -i HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games XDG_RUNTIME_DIR="$e2e_tmp/user-runtime" \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$command"
window=$(wait_window "$main_caption")
"$XCLOSE" "$window"
expect_exit 0

play=$home/.local/share/grokhty
expect_files "$play" rekord.rek
cmp "$play/rekord.rek" /usr/share/games/grokhty/rekord.rek
[[ $(stat -c %U "$play/rekord.rek") == "$user" ]] || fail "the seed is not the player's own"

[[ -n ${deb-} ]] || {
    echo "The installed package plays."
    exit 0
}
"${own_apt[@]}" purge grokhty >"$e2e_tmp/apt.log" 2>&1 || fail "apt-get purge: $(<"$e2e_tmp/apt.log")"
[[ ! -e /usr/games/grokhty-launch ]] || fail "the launcher stayed after the purge"
echo "The installed package plays and leaves again."
