#!/usr/bin/env bash
# A new player registers through the menu and the name dialog, stakes 10, throws and leaves:
# the player file and the best result hold what the throw left. Entered again under that
# name, the game shows the saved pocket and the next throw goes on from it.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

name=Вася
caption="$main_caption  -  играет   $name"
player=$name.dat

# The pocket display, as a crop of the main window.
karman=321x23+78+129
# Items of the menu "Игра", by their height in it.
item_enter=10
item_new=30

# choose_game_item Y: opens "Игра", the bar's first item, and clicks its item at height Y.
choose_game_item() {
    local menu
    click "$window" "${at_game_menu[@]}"
    menu=$(wait_for 10 "the menu 'Игра'" popup)
    click "$menu" 40 "$1"
}

# enter_name TITLE: types the name into the dialog titled TITLE and presses "OK!"; the main
# caption then names the player.
enter_name() {
    local dialog
    dialog=$(wait_window "$1")
    expect_game_icon "$dialog"
    expect_over "$dialog" "$window"
    # Keys go to the window with the focus, which the dialog takes just after it is shown.
    wait_for 10 "the dialog to take the keys" focused "$dialog"
    type_text 20 "$name"
    click "$dialog" "${at_dialog_ok[@]}"
    wait_window "$caption" >/dev/null
}

# shot FILE: the pocket display's pixels.
shot() {
    import -window "$window" -crop "$karman" +repage "rgb:$1"
}

# shown_changed FROM TO: the pocket display differs from FROM and holds still; saves it in TO.
shown_changed() {
    shot "$2" && ! cmp -s "$1" "$2" && sleep 0.2 && shot "$2.again" && cmp -s "$2" "$2.again"
}

shows() {
    shot "$e2e_tmp/now" && cmp -s "$1" "$e2e_tmp/now"
}

expect_record() {
    cmp -s "$play/rekord.rek" <(record_bytes "$1" "$name") ||
        fail "rekord.rek holds $(od -An -tx1 "$play/rekord.rek"), not $1 for $name"
}

start_x
# With Russian keys on the keyboard, xdotool types the name without remapping a key for
# each letter, which a busy game may read before it sees the new mapping.
setxkbmap -layout ru
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

start_game "$play"
window=$(wait_window "$main_caption")
shot "$e2e_tmp/empty"
choose_game_item "$item_new"
enter_name 'Регистрация нового игрока'
cmp "$play/$player" <(player_bytes "$name" 20) || fail "registration did not write 20 for $name"
wait_for 10 "the pocket of 20" shown_changed "$e2e_tmp/empty" "$e2e_tmp/twenty"

throw_into "$window" "$play/$player"
# Lost, a pair or a triple on 10 staked of 20; any pocket beats the empty best result.
pocket=$(saved_pocket "$play/$player" "$name" 10 30 40)
expect_record "$pocket"
wait_for 10 "the pocket of $pocket" shown_changed "$e2e_tmp/twenty" "$e2e_tmp/saved"
click "$window" "${at_exit[@]}"
expect_exit 1
expect_files "$play" rekord.rek "$player"

start_game "$play"
window=$(wait_window "$main_caption")
choose_game_item "$item_enter"
enter_name 'Вход в игру'
wait_for 10 "the saved pocket of $pocket on show" shows "$e2e_tmp/saved"

throw_into "$window" "$play/$player"
next=$(saved_pocket "$play/$player" "$name" $((pocket - 10)) $((pocket + 10)) $((pocket + 20)))
# Only a pocket above the best result replaces it.
expect_record $((next > pocket ? next : pocket))
"$XCLOSE" "$window"
expect_exit 0
expect_files "$play" rekord.rek "$player"
