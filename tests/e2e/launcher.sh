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
{ pwd; echo "$@"; echo "${GROKHTY_SEED-no seed named}"; } >"$GAME_LOG"
exit 7
GAME
seed=$(readlink -m "$tree/$GAMEDATA_DIR/rekord.rek")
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
    [[ $(<"$GAME_LOG") == "$1"$'\n'"one two"$'\n'"no seed named" ]] ||
        fail "the game started as: $(<"$GAME_LOG")"
}

# expect_unusable WHAT PLAY-DIR: the game was started only to say why PLAY-DIR cannot be
# played in, from where the launcher was started, with the seed's place to tell of.
expect_unusable() {
    [[ $(<"$GAME_LOG") == "$PWD"$'\n'"--unusable-play-directory $2 one two"$'\n'"$seed" ]] ||
        fail "$1: the game started as: $(<"$GAME_LOG")"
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
[[ $(mode_of "$play/rekord.rek") == 644 ]] ||
    fail "the seed is $(mode_of "$play/rekord.rek"), not 644 as the umask gives a new file"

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
    expect_unusable "${row#*:}" "$data/grokhty"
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

# expect_empty WHAT DIR: the launcher left nothing in DIR.
expect_empty() {
    [[ -z $(ls -A "$2") ]] || fail "$1: the launcher left $(ls -A "$2") in $2"
}

# Only a play directory of the player's own, which no one else may change, is played in:
# through a link, even the player's own, or in a directory others may write in, another user
# would read and set the player's money. The game is started to say so, and nothing is
# seeded there.
mkdir -p "$e2e_tmp/elsewhere" "$e2e_tmp/linked-data"
ln -s "$e2e_tmp/elsewhere" "$e2e_tmp/linked-data/grokhty"
launch "$e2e_tmp/linked-data"
expect_unusable "a link in place of the play directory" "$e2e_tmp/linked-data/grokhty"
expect_empty "a link in place of the play directory" "$e2e_tmp/elsewhere"
for mode in 0770 0707 0720 0702 1777; do
    data=$e2e_tmp/mode-$mode
    mkdir -p "$data/grokhty"
    chmod "$mode" "$data/grokhty"
    launch "$data"
    expect_unusable "a play directory of mode $mode" "$data/grokhty"
    expect_empty "a play directory of mode $mode" "$data/grokhty"
done

# Without a home, and with no absolute data directory, no play directory can be found: the
# game is started to say so, with an empty path, where the shell used to stop at $HOME.
no_home_rows=("-u HOME -u XDG_DATA_HOME:HOME and XDG_DATA_HOME unset"
    "-u HOME XDG_DATA_HOME=:HOME unset, XDG_DATA_HOME empty"
    "-u HOME XDG_DATA_HOME=relative:HOME unset, XDG_DATA_HOME relative"
    "-u XDG_DATA_HOME HOME=:HOME empty"
    "-u XDG_DATA_HOME HOME=home:HOME relative")
mkdir "$e2e_tmp/homeless"
for row in "${no_home_rows[@]}"; do
    read -ra settings <<<"${row%%:*}"
    status=0
    (cd "$e2e_tmp/homeless" && env "${settings[@]}" "$launcher" one two) \
        2>"$e2e_tmp/launch.err" || status=$?
    [[ $status == 7 ]] || fail "${row#*:}: the launcher ended with $status: $(<"$e2e_tmp/launch.err")"
    [[ $(<"$GAME_LOG") == "$e2e_tmp/homeless"$'\n'"--unusable-play-directory  one two"$'\n'"$seed" ]] ||
        fail "${row#*:}: the game started as: $(<"$GAME_LOG")"
    expect_empty "${row#*:}" "$e2e_tmp/homeless"
done

# Without the shipped best result nothing is seeded and nothing is left behind, and the game
# is told where the seed should have been.
mv "$seed" "$seed.away"
launch "$e2e_tmp/unseeded" 2>"$e2e_tmp/launch.err"
mv "$seed.away" "$seed"
expect_unusable "no shipped best result" "$e2e_tmp/unseeded/grokhty"
expect_empty "no shipped best result" "$e2e_tmp/unseeded/grokhty"
[[ -s $e2e_tmp/launch.err ]] || fail "no shipped best result: the launcher said nothing on stderr"

# with_stub NAME SCRIPT: a directory for the front of PATH where the command NAME is SCRIPT,
# to make one step of the seeding fail or race; prints the directory.
with_stub() {
    local dir=$e2e_tmp/stub-$1
    mkdir -p "$dir"
    printf '#!/bin/sh\n%s\n' "$2" >"$dir/$1"
    chmod +x "$dir/$1"
    echo "$dir"
}

# launch_seeding WHAT STUB-DIR: a first start with one command of the seeding stubbed.
launch_seeding() {
    local status=0
    data=$e2e_tmp/seeding-$1
    mkdir -p "$data/grokhty"
    chmod 0700 "$data/grokhty"
    PATH=$2:$PATH HOME="$e2e_tmp/home" XDG_DATA_HOME=$data "$launcher" one two \
        2>"$e2e_tmp/launch.err" || status=$?
    [[ $status == 7 ]] || fail "$1: the launcher ended with $status: $(<"$e2e_tmp/launch.err")"
    play=$data/grokhty
}

# A copy that fails halfway leaves neither a cut best result nor its temporary file.
launch_seeding "a failed copy" "$(with_stub cat 'printf "\0\0" >&1; echo "cat: write error" >&2; exit 1')"
expect_unusable "a failed copy" "$play"
expect_empty "a failed copy" "$play"
# A best result that another start put there while this one wrote its seed is kept.
# shellcheck disable=SC2016 # expanded by the stub
launch_seeding "a best result that came meanwhile" "$(with_stub sync '
    case $* in *grokhty-tmp*) printf "\364\001\0\0\005\0\0\0\302\340\361\377\0" >rekord.rek ;; esac
    exec /bin/sync "$@"')"
expect_started_in "$play"
cmp "$play/rekord.rek" <(players_record) || fail "the seed replaced a best result that came meanwhile"
expect_files "$play" rekord.rek
# A file system without hard links, such as FAT, takes the seed by a rename.
launch_seeding "no hard links" "$(with_stub ln 'echo "ln: Operation not permitted" >&2; exit 1')"
expect_started_in "$play"
cmp "$play/rekord.rek" <(empty_record) || fail "no hard links: the seed is not the shipped one"
expect_files "$play" rekord.rek
