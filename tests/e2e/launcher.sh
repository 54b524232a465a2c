#!/usr/bin/env bash
# The launcher seeds the play directory with the shipped best result only when it has none,
# and runs the game there with its arguments and exit status. It runs from an installed
# tree, in whatever layout the build was configured for, where a stand-in game records where
# and how it was started.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

tree="$e2e_tmp/tree"
cmake --install "$BUILD_DIR" --prefix "$tree" >/dev/null
launcher=$tree/$GAMES_DIR/grokhty-launch
cat >"$tree/$GAMES_DIR/grokhty" <<'GAME'
#!/bin/sh
{ pwd; echo "$@"; } >"$GAME_LOG"
exit 7
GAME
export GAME_LOG="$e2e_tmp/started"

# launch DATA-DIR [LAUNCHER]: runs the launcher with its home and data directory under the
# test's own.
launch() {
    local status=0
    HOME="$e2e_tmp/home" XDG_DATA_HOME=$1 "${2:-$launcher}" one two || status=$?
    [[ $status == 7 ]] || fail "the launcher ended with status $status, not the game's 7"
}

# A player's best result: 500 by "Вася", the name in Windows-1251.
players_record() {
    printf '\364\001\0\0\005\0\0\0\302\340\361\377\0'
}

expect_started_in() {
    [[ $(<"$GAME_LOG") == "$1"$'\n'"one two" ]] || fail "the game started as: $(<"$GAME_LOG")"
}

# mode_of DIR: its permission bits in octal.
mode_of() {
    stat -c %a "$1"
}

# A new player gets the empty best result, which is what the game ships, in a directory no
# other user may enter, whatever the umask would give.
play="$e2e_tmp/data/grokhty"
(umask 022 && launch "$e2e_tmp/data")
expect_started_in "$play"
expect_files "$play" rekord.rek
cmp "$play/rekord.rek" <(empty_record)
[[ $(mode_of "$play") == 700 ]] || fail "the new play directory is $(mode_of "$play"), not 700"

# One that exists keeps what its owner made of it.
chmod 755 "$play"
launch "$e2e_tmp/data"
[[ $(mode_of "$play") == 755 ]] || fail "the launcher changed an existing play directory"

# A best result already there is the player's own.
players_record >"$play/rekord.rek"
launch "$e2e_tmp/data"
cmp "$play/rekord.rek" <(players_record)

# A link there, even one that leads nowhere, is the player's too: the game is started and
# tells the player about it, and nothing is written through it.
rm "$play/rekord.rek"
ln -s "$e2e_tmp/nowhere" "$play/rekord.rek"
launch "$e2e_tmp/data"
[[ -L $play/rekord.rek && ! -e $e2e_tmp/nowhere ]] || fail "the launcher wrote through a link"

# Without XDG_DATA_HOME the play directory is under ~/.local/share.
launch ""
expect_started_in "$e2e_tmp/home/.local/share/grokhty"
expect_files "$e2e_tmp/home/.local/share/grokhty" rekord.rek

# A relative data directory is ignored, as an empty one is.
rm -rf "$e2e_tmp/home/.local/share/grokhty"
(cd "$e2e_tmp" && launch relative)
expect_started_in "$e2e_tmp/home/.local/share/grokhty"
[[ ! -e $e2e_tmp/relative ]] || fail "the launcher made a play directory under a relative path"

# A play directory that cannot be made, seeded or entered is handed to the game, which says
# why in a window. Root may write anywhere, so the refused seed is tried as a plain user only.
: >"$e2e_tmp/a-file"
unusable_rows=("$e2e_tmp/a-file:a file in place of the data directory"
    "$e2e_tmp/$(printf 'd%.0s' {1..300}):a name too long for the file system")
if [[ $(id -u) != 0 ]]; then
    mkdir -m 0500 "$e2e_tmp/shut"
    unusable_rows+=("$e2e_tmp/shut:a data directory the player may not write")
fi
for row in "${unusable_rows[@]}"; do
    data=${row%%:*}
    launch "$data" 2>"$e2e_tmp/launch.err"
    [[ $(<"$GAME_LOG") == "$PWD"$'\n'"--unusable-play-directory $data/grokhty one two" ]] ||
        fail "${row#*:}: the game started as: $(<"$GAME_LOG")"
    # On a terminal the player reads the system's own words as well.
    [[ -s $e2e_tmp/launch.err ]] || fail "${row#*:}: the launcher said nothing on stderr"
done

# Reached through a link in another directory, as from a directory on the PATH, it still
# finds the game and the seed beside its real place.
mkdir "$e2e_tmp/links"
ln -s "$launcher" "$e2e_tmp/links/grokhty-launch"
launch "$e2e_tmp/linked" "$e2e_tmp/links/grokhty-launch"
expect_started_in "$e2e_tmp/linked/grokhty"
cmp "$e2e_tmp/linked/grokhty/rekord.rek" <(empty_record)
