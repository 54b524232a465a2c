#!/usr/bin/env bash
# The game on Wayland: Weston runs in the test's X server and the game draws through Qt's
# Wayland plugin, with the protocol logged. Every window it opens is named ru.grokhty.Grokhty,
# like the desktop entry, and every one but the main window is attached to it; the keyboard,
# through Weston's window, registers, stakes, throws, meets a message box, opens the help and
# the best result and leaves with Ctrl+Q.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

log=$e2e_tmp/game.log
windows() {
    python3 "$(dirname "$0")/wayland_log.py" windows "$log"
}

# has_keys TITLE: the game's window of that title holds Weston's keyboard.
has_keys() {
    ! game_ended || fail "the game has ended: $(windows)"
    [[ $(python3 "$(dirname "$0")/wayland_log.py" focus "$log") == "$1" ]]
}

# keys_to TITLE KEY...: presses the keys once the window titled TITLE has the keyboard; keys
# in the moment after a window closes could be lost while Weston hands the keyboard back.
keys_to() {
    wait_for 10 "'$1' to take the keys" has_keys "$1"
    shift
    (($# == 0)) || xdotool key --delay 50 "$@"
}

# open_by_keys FROM TO KEY...: presses the keys in FROM until TO has the keyboard. Under load
# Weston may hand the keyboard back a moment after FROM has it, and the keys then go nowhere.
open_by_keys() {
    local from=$1 to=$2 tries
    shift 2
    for tries in 1 2 3; do
        keys_to "$from" "$@"
        wait_for_quietly 5 has_keys "$to" && return
    done
    fail "'$to' did not take the keys after $tries tries of $* in '$from'"
}

vasya_bytes() {
    printf '\6\0\0\0Vasya\0'
    le32 "$1"
}

changed_since() {
    ! game_ended || fail "the game ended during a throw"
    ! cmp -s "$1" "$2"
}

start_x
socket=grokhty-wayland-$$
weston --backend=x11-backend.so --socket="$socket" --width=1000 --height=740 --idle-time=0 --use-pixman \
    >"$e2e_tmp/weston.log" 2>&1 &
e2e_pids+=("$!")
wait_for 10 "Weston" test -S "$XDG_RUNTIME_DIR/$socket"
# Keys go to the X window with the focus: Weston's, which passes them to its focused client.
wait_for 10 "Weston's window" grep -q 'x11 output .* window id' "$e2e_tmp/weston.log"
xdotool windowfocus --sync "$(grep -ao 'x11 output .* window id [0-9]*' "$e2e_tmp/weston.log" | grep -o '[0-9]*$')"

play=$(new_play_dir)
empty_record >"$play/rekord.rek"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 start_game "$play"
main='Grokhty v2.0'
open_by_keys "$main" 'Регистрация нового игрока' ctrl+n
keys_to 'Регистрация нового игрока' V a s y a Tab space
main='Grokhty v2.0  -  играет   Vasya'
keys_to "$main"
cmp "$play/Vasya.dat" <(vasya_bytes 20) || fail "registration did not write 20"

cp "$play/Vasya.dat" "$e2e_tmp/before"
keys_to "$main" space Tab space
wait_for 20 "the throw to be saved" changed_since "$e2e_tmp/before" "$play/Vasya.dat"

# A name nobody plays under brings a message box.
open_by_keys "$main" 'Вход в игру' ctrl+o
keys_to 'Вход в игру' N o b o d y Tab space
open_by_keys Грохты "$main" space
open_by_keys "$main" Help F1
open_by_keys Help "$main" Escape
open_by_keys "$main" 'Лучший результат! :))' ctrl+h
open_by_keys 'Лучший результат! :))' "$main" Escape
keys_to "$main" ctrl+q
expect_exit 1

# What the compositor was told of each window: titles, app id, parent.
id=ru.grokhty.Grokhty
wanted="Grokhty v2.0 / $main	$id	-
Регистрация нового игрока	$id	Grokhty v2.0
Вход в игру	$id	Grokhty v2.0
Грохты	$id	Grokhty v2.0
Help	$id	Grokhty v2.0
Лучший результат! :))	$id	Grokhty v2.0"
[[ $(windows) == "$wanted" ]] || fail "the windows were $(windows), not $wanted"
windows
