#!/usr/bin/env bash
# What only root can set up for the launcher: a play directory or a link in its place that
# another user, nobody, owns, and a disk that is full at the first start, on a tiny tmpfs in a
# mount namespace of the test's own. The launcher plays in none of them: it starts the game
# only to say why, and a failed seed leaves nothing behind, least of all an empty rekord.rek.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

if [[ $(id -u) != 0 ]] || ! unshare -m --propagation private true 2>/dev/null; then
    echo "skipped: another user's files and a mount namespace of its own need root"
    exit 77
fi
stranger=65534

tree="$e2e_tmp/tree"
cmake --install "$BUILD_DIR" --prefix "$tree" >/dev/null
launcher=$tree/$GAMES_DIR/grokhty-launch
cat >"$tree/$GAMES_DIR/grokhty" <<'GAME'
#!/bin/sh
{ pwd; echo "$@"; } >"$GAME_LOG"
exit 7
GAME
export GAME_LOG="$e2e_tmp/started"

# launch WHAT DATA-DIR: runs the launcher with that data directory, and expects the game
# started only to say why its play directory cannot be played in.
launch() {
    local status=0
    (cd "$e2e_tmp" && XDG_DATA_HOME=$2 "$launcher" one) 2>"$e2e_tmp/launch.err" || status=$?
    [[ $status == 7 ]] || fail "$1: the launcher ended with $status: $(<"$e2e_tmp/launch.err")"
    [[ $(<"$GAME_LOG") == "$e2e_tmp"$'\n'"--unusable-play-directory $2/grokhty one" ]] ||
        fail "$1: the game started as: $(<"$GAME_LOG")"
}

# expect_empty WHAT DIR: the launcher left nothing in DIR.
expect_empty() {
    [[ -z $(ls -A "$2") ]] || fail "$1: the launcher left $(ls -A "$2") in $2"
}

# Another user's play directory, in a shared data directory as /tmp is or in the player's own,
# open to all or not; and his link there to a directory of his.
for row in "1777 0777:his open directory in a shared one" "1777 0755:his directory in a shared one" \
    "0755 0700:his closed directory in the player's data directory"; do
    read -r data_mode play_mode <<<"${row%%:*}"
    data=$e2e_tmp/data-$play_mode-$data_mode
    mkdir "$data"
    chmod "$data_mode" "$data"
    mkdir -m "$play_mode" "$data/grokhty"
    chown "$stranger:$stranger" "$data/grokhty"
    launch "${row#*:}" "$data"
    expect_empty "${row#*:}" "$data/grokhty"
done
data=$e2e_tmp/shared-with-link
mkdir -m 1777 "$data"
mkdir "$e2e_tmp/his"
chown "$stranger:$stranger" "$e2e_tmp/his"
ln -s "$e2e_tmp/his" "$data/grokhty"
chown -h "$stranger:$stranger" "$data/grokhty"
launch "his link in a shared directory" "$data"
expect_empty "his link in a shared directory" "$e2e_tmp/his"

# A disk full at the first start: the directory is made, the seed cannot be written. The
# shell inside mounts a tmpfs of one page, fills it, starts the launcher on it, and lists
# what was left, all before its mount namespace goes.
disk=$e2e_tmp/disk
mkdir "$disk"
# shellcheck disable=SC2016
unshare -m --propagation private bash -c '
    mount -t tmpfs -o size=4k,mode=0755 tmpfs "$1" || exit 3
    cat /dev/zero >"$1/filler" 2>/dev/null
    (cd "$2" && XDG_DATA_HOME=$1/data "$3" one) 2>"$2/launch.err"
    echo "status $?" >"$2/full-disk"
    ls -A "$1/data/grokhty" >>"$2/full-disk"' bash "$disk" "$e2e_tmp" "$launcher" ||
    fail "no tmpfs could be mounted for the full disk"
[[ $(<"$e2e_tmp/full-disk") == "status 7" ]] ||
    fail "a full disk: the launcher ended, and left, as: $(<"$e2e_tmp/full-disk")"
[[ $(<"$GAME_LOG") == "$e2e_tmp"$'\n'"--unusable-play-directory $disk/data/grokhty one" ]] ||
    fail "a full disk: the game started as: $(<"$GAME_LOG")"
grep -q 'No space left' "$e2e_tmp/launch.err" ||
    fail "a full disk: the launcher did not say why on stderr: $(<"$e2e_tmp/launch.err")"
