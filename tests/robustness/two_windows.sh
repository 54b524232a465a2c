#!/usr/bin/env bash
# Two real games in one play directory. A player that one game plays cannot be taken by the
# other, neither by «Войти» nor by «Новый игрок», and each game's throws save only into
# its own player's file. Once the first game is killed outright, the other takes that
# player; and the player it played before is free for a third game.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# open_game X: starts a game in the play directory, moves its window to X so that no two
# windows overlap, and sets game_pid and window to it.
open_game() {
    start_game "$play"
    window=$(wait_window "$main_caption")
    xdotool windowmove --sync "$window" "$1" 0
}

# use_game PID WINDOW: the game the next steps act on.
use_game() {
    game_pid=$1 window=$2
}

# pocket NAME: the pocket the player's file holds.
pocket() {
    local saved
    saved=$("$SAVECHECK" player "$play/$1.dat") || fail "$1.dat: $saved"
    [[ $saved =~ ^player\ $1\ ([0-9]+)$ ]] || fail "$1.dat holds '$saved'"
    echo "${BASH_REMATCH[1]}"
}

# throw_saved NAME: stakes 10 and throws in the current game, waits until NAME's file
# changes, and prints the pocket it then holds.
throw_saved() {
    throw_into "$window" "$play/$1.dat"
    pocket "$1"
}

# refused N NAME: menu item N with NAME in the current game brings up one message box and
# prints its size; after OK the window still plays whom it played, and no file has changed.
refused() {
    local caption files box
    caption=$(xdotool getwindowname "$window")
    files=$(snapshot "$play")
    name_dialog "$window" "$1" "$2"
    box=$(wait_window 'Грохты')
    xdotool getwindowgeometry "$box" | grep Geometry
    xdotool windowfocus --sync "$box" key Return
    wait_for 10 "the message box to close" box_gone "$box"
    [[ $(xdotool getwindowname "$window") == "$caption" ]] || fail "the refused $2 plays"
    [[ $(snapshot "$play") == "$files" ]] || fail "refusing $2 changed the files"
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

open_game 0
first=("$game_pid" "$window")
register "$window" vasya
vasya=$(throw_saved vasya)

open_game 500
second=("$game_pid" "$window")
login_box=$(refused 1 vasya)
# The same message, not the question that registering over a player's file asks, whose
# text and buttons make a box of another size.
[[ $(refused 2 vasya) == "$login_box" ]] ||
    fail "registering a player who plays elsewhere showed another box than logging in"
[[ $(pocket vasya) == "$vasya" ]] || fail "the refused game changed vasya's pocket"

# Another player plays beside him, each game saving into its own player's file only.
register "$window" petya
petya=$(throw_saved petya)
[[ $(pocket vasya) == "$vasya" ]] || fail "petya's throw changed vasya's file"
use_game "${first[@]}"
next=$(throw_saved vasya)
((next == vasya - 10 || next == vasya + 10 || next == vasya + 20)) ||
    fail "vasya went from $vasya to $next on a stake of 10"
[[ $(pocket petya) == "$petya" ]] || fail "vasya's throw changed petya's file"

signal_own KILL "${first[0]}"
wait "${first[0]}" 2>/dev/null || true
use_game "${second[@]}"
log_in "$window" vasya
[[ $(pocket vasya) == "$next" ]] || fail "taking vasya changed his file"

# The second game let petya go when it took vasya, and holds vasya now.
open_game 0
[[ $(refused 2 vasya) == "$login_box" ]] || fail "the third game was not refused vasya"
log_in "$window" petya
echo "vasya refused twice while played elsewhere, taken after a SIGKILL; petya freed"
