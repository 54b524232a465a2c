#!/usr/bin/env bash
# A new player registers through the menu and the name dialog, stakes 10, throws and leaves:
# the player file and the best result hold what the throw left. Entered again under that
# name, the game shows the saved pocket and the next throw goes on from it.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

name=Вася
caption="Grokhty v2.0  -  играет   $name"
player=$name.dat

# Client centres in the main window, whose client area starts below the 20-pixel menu bar.
brosok=(202 95)
stavka=(253 218)
exit_button=(354 95)
# The pocket display, as a crop of the main window.
karman=321x23+78+129
# "OK!" in the name dialog, which has no menu.
ok_button=(198 54)
# Items of the menu "Игра", by their height in it.
item_enter=10
item_new=30

# The name in Windows-1251 with its zero byte, counted by the L before it.
name_field() {
    printf '\5\0\0\0\302\340\361\377\0'
}

player_bytes() {
    name_field
    le32 "$1"
}

record_bytes() {
    le32 "$1"
    name_field
}

# choose_game_item Y: opens "Игра", the bar's first item, and clicks its item at height Y.
choose_game_item() {
    local menu
    click "$window" 20 10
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
    xdotool type --delay 20 "$name"
    click "$dialog" "${ok_button[@]}"
    wait_window "$caption" >/dev/null
}

focused() {
    [[ $(xdotool getwindowfocus) == "$1" ]]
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

changed() {
    ! cmp -s "$1" "$2"
}

# throw_ten: stakes 10 and throws; waits until the settled throw is saved.
throw_ten() {
    cp "$play/$player" "$e2e_tmp/before"
    click "$window" "${stavka[@]}"
    click "$window" "${brosok[@]}"
    wait_for 20 "the throw to be saved" changed "$e2e_tmp/before" "$play/$player"
}

# saved_pocket POCKET...: prints which of the pockets the player file holds, or fails.
saved_pocket() {
    local pocket
    for pocket; do
        cmp -s "$play/$player" <(player_bytes "$pocket") && echo "$pocket" && return
    done
    fail "$player holds $(od -An -tx1 "$play/$player"), not a pocket of $*"
}

expect_record() {
    cmp -s "$play/rekord.rek" <(record_bytes "$1") ||
        fail "rekord.rek holds $(od -An -tx1 "$play/rekord.rek"), not $1 for $name"
}

start_x
# With Russian keys on the keyboard, xdotool types the name without remapping a key for
# each letter, which a busy game may read before it sees the new mapping.
setxkbmap -layout ru
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

start_game "$play"
window=$(wait_window 'Grokhty v2.0')
shot "$e2e_tmp/empty"
choose_game_item "$item_new"
enter_name 'Регистрация нового игрока'
cmp "$play/$player" <(player_bytes 20) || fail "registration did not write 20 for $name"
wait_for 10 "the pocket of 20" shown_changed "$e2e_tmp/empty" "$e2e_tmp/twenty"

throw_ten
# Lost, a pair or a triple on 10 staked of 20; any pocket beats the empty best result.
pocket=$(saved_pocket 10 30 40)
expect_record "$pocket"
wait_for 10 "the pocket of $pocket" shown_changed "$e2e_tmp/twenty" "$e2e_tmp/saved"
click "$window" "${exit_button[@]}"
expect_exit 1
expect_files "$play" rekord.rek "$player"

start_game "$play"
window=$(wait_window 'Grokhty v2.0')
choose_game_item "$item_enter"
enter_name 'Вход в игру'
wait_for 10 "the saved pocket of $pocket on show" shows "$e2e_tmp/saved"

throw_ten
next=$(saved_pocket $((pocket - 10)) $((pocket + 10)) $((pocket + 20)))
# Only a pocket above the best result replaces it.
expect_record $((next > pocket ? next : pocket))
"$XCLOSE" "$window"
expect_exit 0
expect_files "$play" rekord.rek "$player"
