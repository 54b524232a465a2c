#!/usr/bin/env bash
# Damaged save files and bad names tried on the real game. A damaged best result at start
# shows a message box and ends the game with status 1; a damaged player file at login, or a
# name that cannot be a file, shows a message box and the game plays on. No file is touched
# but the one a registration is asked to write. Damage: every cut of a whole file, and name
# lengths of 0, 10, -1 and 2^31.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# damaged_files DIR LAYOUT: writes DIR/1, DIR/2, ...: every cut of a whole file in that
# layout (100 and "vasya"), then the file with each bad length.
damaged_files() {
    local dir=$1 layout=$2 i=0 size length
    mkdir -p "$dir"
    # The lengths come in as printf escapes.
    # shellcheck disable=SC2059
    whole() {
        if [[ $layout == record ]]; then printf "\x64\0\0\0$1vasya\0"; else printf "$1vasya\0\x64\0\0\0"; fi
    }
    whole '\x06\0\0\0' >"$dir/whole"
    for ((size = 0; size < $(stat -c %s "$dir/whole"); size++)); do
        i=$((i + 1))
        head -c "$size" "$dir/whole" >"$dir/$i"
    done
    for length in '\0\0\0\0' '\x0a\0\0\0' '\xff\xff\xff\xff' '\0\0\0\x80'; do
        i=$((i + 1))
        whole "$length" >"$dir/$i"
    done
    rm "$dir/whole"
}

start_x
fixtures=$e2e_tmp/fixtures
damaged_files "$fixtures/record" record
damaged_files "$fixtures/player" player
tried=0

for bytes in "$fixtures"/record/*; do
    play=$(new_play_dir)
    cp "$bytes" "$play/rekord.rek"
    before=$(snapshot "$play")
    start_game "$play"
    confirm_box
    expect_exit 1
    expect_same "$play" "$before" "a damaged best result ($(od -An -tx1 "$bytes"))"
    tried=$((tried + 1))
done

# One game goes on through every damaged player file and every bad name.
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
start_game "$play"
window=$(wait_window "$main_caption")
for bytes in "$fixtures"/player/*; do
    cp "$bytes" "$play/vasya.dat"
    before=$(snapshot "$play")
    name_dialog "$window" 1 vasya
    confirm_box
    expect_same "$play" "$before" "a login to a damaged file ($(od -An -tx1 "$bytes"))"
    [[ $(xdotool getwindowname "$window") == "$main_caption" ]] || fail "a damaged file plays"
    tried=$((tried + 1))
done
rm "$play/vasya.dat"

# Names that would lead out of the play directory are refused, saying why, and the dialog
# comes back with the name, which its close box leaves.
mkdir "$play/a" && cp "$fixtures/player/1" "$play/a/b.dat"
for name in 'a/b' 'a\b' '.' '..' '../up'; do
    before=$(snapshot "$play")
    name_dialog "$window" 2 "$name"
    confirm_box
    "$XCLOSE" "$(wait_window 'Регистрация нового игрока')"
    wait_for 10 "the main window to take the keys" focused "$window"
    expect_same "$play" "$before" "registering '$name'"
    tried=$((tried + 1))
done
[[ ! -e $e2e_tmp/up.dat ]] || fail "a file was made outside the play directory"

# A name typed past 8 characters stops at 8, and that name is the one registered.
name_dialog "$window" 2 abcdefghijkl
wait_window "$main_caption  -  играет   abcdefgh" >/dev/null
expect_files "$play" a abcdefgh.dat .abcdefgh.dat.grokhty-lock rekord.rek
[[ $("$SAVECHECK" player "$play/abcdefgh.dat") == 'player abcdefgh 20' ]] ||
    fail "the long name was not cut to 8 characters"
tried=$((tried + 1))
click "$window" "${at_exit[@]}"
expect_exit 1
echo "bad inputs tried end to end: $tried"
