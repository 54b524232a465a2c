#!/usr/bin/env bash
# The whole game from the keyboard alone. At start no button holds the focus, so Space, Enter,
# and Tab then Enter, do nothing. Ctrl+N registers a name typed straight into the dialog and confirmed with
# Tab and Space on "OK!"; from there Space stakes, Tab reaches "Бросок" and Space throws, and
# after the throw Space stakes again. Ctrl+O with an unknown name brings a message that Space
# answers; then it enters another player the same way. From every state the same three keys
# throw, and no key on the way reaches «Выход»: Tab and Enter while the dice roll, after
# «Новая» and «Всё», Shift+Tab, Left and Up with Enter from the stake, and after menus left
# by Escape. F1 opens the help and Escape closes it;
# Ctrl+H, and Alt with the menus' letters, open the best result; Ctrl+Q ends with status 1.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

playing() {
    echo "$main_caption  -  играет   $1"
}

# type_name TITLE NAME: types NAME into the dialog titled TITLE, where the focus is from
# the start; Enter and Escape in the field do nothing; Tab and Space press "OK!".
type_name() {
    local dialog
    dialog=$(wait_window "$1")
    wait_for 10 "the dialog to take the keys" focused "$dialog"
    layout russian
    type_text 20 "$2"
    keys_to "$dialog" Return Escape Tab space
}

# enter_name TITLE NAME: so, and the player of that name enters.
enter_name() {
    type_name "$@"
    wait_window "$(playing "$2")" >/dev/null
}

# throw_by_keys FILE [KEY...]: with the focus on "Ставка + 10", stakes 10, goes on to "Бросок",
# the next control once a stake is down, and throws, then presses the keys while the dice
# roll; waits until the settled throw is saved into FILE, with the game still on.
throw_by_keys() {
    local file=$1
    shift
    cp "$file" "$e2e_tmp/before"
    keys_to "$window" space Tab space "$@"
    wait_for 20 "the throw to be saved" saved_since "$e2e_tmp/before" "$file"
}

start_x
two_layouts
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
player_bytes Петя 77 >"$play/Петя.dat"

start_game "$play"
window=$(wait_window "$main_caption")
# Had Space or Enter clicked «Выход», the game would be gone before the dialog came.
keys_to "$window" space Return KP_Enter Tab Return ctrl+n
enter_name 'Регистрация нового игрока' Вася
cmp "$play/Вася.dat" <(player_bytes Вася 20) || fail "registration did not write 20"

throw_by_keys "$play/Вася.dat"
pocket=$(saved_pocket "$play/Вася.dat" Вася 10 30 40)
# The settled throw gives the focus back to the stake, not to «Выход».
throw_by_keys "$play/Вася.dat"
saved_pocket "$play/Вася.dat" Вася $((pocket - 10)) $((pocket + 10)) $((pocket + 20)) >/dev/null

# A name nobody plays under: Space answers the message, and the keys come back to the game.
keys_to "$window" ctrl+o
type_name 'Вход в игру' Никто
box=$(wait_window Грохты)
expect_over "$box" "$window"
keys_to "$box" space
keys_to "$window" ctrl+o
enter_name 'Вход в игру' Петя
throw_by_keys "$play/Петя.dat"
saved_pocket "$play/Петя.dat" Петя 67 87 97 >/dev/null

# «Новая» gives 20 and the focus back to the stake; Tab and Enter during the roll do nothing.
keys_to "$window" Tab Tab space
throw_by_keys "$play/Петя.dat" Tab Return
pocket=$(saved_pocket "$play/Петя.dat" Петя 10 30 40)
# «Всё» stakes the pocket and sends the focus back to the stake, where Space finds no money.
keys_to "$window" Tab space
throw_by_keys "$play/Петя.dat"
saved_pocket "$play/Петя.dat" Петя 0 $((2 * pocket)) $((3 * pocket)) >/dev/null
keys_to "$window" Tab Tab space
# Each of these keys from the stake stops on the bank, where Enter does nothing; Tab goes back.
keys_to "$window" shift+Tab Return Tab Left Return Tab Up Return Tab
throw_by_keys "$play/Петя.dat"
# Menus opened by their letters and left by Escape leave the keys on the stake.
keys_to "$window" alt+Cyrillic_i Escape alt+Cyrillic_en Return Escape
throw_by_keys "$play/Петя.dat"

keys_to "$window" F1
close_by_escape Help
keys_to "$window" ctrl+h
close_by_escape 'Лучший результат! :))'
# Alt and the bar's letter open "Информация"; the item's letter chooses "Лучший результат".
keys_to "$window" alt+Cyrillic_en Cyrillic_el
close_by_escape 'Лучший результат! :))'

keys_to "$window" ctrl+q
expect_exit 1
expect_files "$play" rekord.rek Вася.dat Петя.dat
