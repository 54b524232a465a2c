#!/usr/bin/env bash
# The play directory lost while the game runs. Removed: the throw's saves fail with their
# boxes and the game plays on, with no exception; a directory made at its path again is not
# the game's, holds none of its claims, and gets no save: its boxes say so, and the end says
# the pocket was not saved. Renamed: the saves land in it under its new name, and one box
# tells the player so; the next throw brings no box, nor one after it is renamed back.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=clients.sh
source "$(dirname "$0")/clients.sh"

# settled DIR: vasya's file in DIR holds a pocket a throw of 10 can leave.
settled() {
    [[ $("$SAVECHECK" player "$1/vasya.dat" 2>/dev/null) =~ ^player\ vasya\ [0-9]*0$ ]]
}

# boxes_until_none: presses OK in every box that comes up, until none comes for two
# seconds, and prints how many there were.
boxes_until_none() {
    local shown=0
    while wait_for_quietly 2 visible_window '^Грохты$' >/dev/null; do
        confirm_box
        shown=$((shown + 1))
    done
    echo "$shown"
}

still_playing() {
    [[ $(xdotool getwindowname "$window") == "$main_caption  -  играет   vasya" ]] ||
        fail "the game stopped playing: $(<"$e2e_tmp/game.log")"
    ! grep -qi 'filesystem' "$e2e_tmp/game.log" || fail "an exception reached the player"
}

# vasya_plays: a fresh play directory in $play, and vasya with 1000 playing there in $window.
vasya_plays() {
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    player_bytes vasya 1000 >"$play/vasya.dat"
    start_game "$play"
    window=$(wait_window "$main_caption")
    log_in "$window" vasya
}

start_x
vasya_plays

rm -r "$play"
stake_and_throw "$window"
wait_for 10 "a box about the lost directory" visible_window '^Грохты$' >/dev/null
confirm_box
shown=$(boxes_until_none)
still_playing
[[ ! -e $play ]] || fail "a save made the removed directory again"
echo "play directory removed: $((shown + 1)) boxes, the game plays on"

mkdir "$play"
stake_and_throw "$window"
wait_for 10 "a box about the other directory" visible_window '^Грохты$' >/dev/null
confirm_box
boxes_until_none >/dev/null
still_playing
expect_files "$play"
# A second game there plays the same player, as no window holds him in that directory.
player_bytes vasya 20 >"$play/vasya.dat"
empty_record >"$play/rekord.rek"
first_pid=$game_pid first_window=$window
start_game "$play"
window=$(wait_window "$main_caption")
log_in "$window" vasya
click "$window" "${at_exit[@]}"
expect_exit 1
game_pid=$first_pid window=$first_window
"$XCLOSE" "$window"
confirm_box
boxes_until_none >/dev/null
expect_exit 0
saved_pocket "$play/vasya.dat" vasya 20 >/dev/null
echo "a directory made at its path again: never played in, and the end says what was lost"

vasya_plays
mv "$play" "$play.moved"
stake_and_throw "$window"
wait_for 10 "the box about the moved directory" visible_window '^Грохты$' >/dev/null
confirm_box
[[ $(boxes_until_none) == 0 ]] || fail "more than one box for the moved directory"
settled "$play.moved" || fail "the throw was not saved in the moved directory"
stake_and_throw "$window"
expect_no_box 3
still_playing
echo "play directory renamed: saved under its new name, told once"

mv "$play.moved" "$play"
throw_into "$window" "$play/vasya.dat"
expect_no_box 2
still_playing
echo "renamed back: saved there, with no box"

"$XCLOSE" "$window"
expect_exit 0
