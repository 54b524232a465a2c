#!/usr/bin/env bash
# The menu opens the help window and the best-result window, each titled as it should be and
# showing the game's icon, as the main window does, and kept over the main window; closing them leaves the main window running, and "Игра" → "Выход" ends with status 1.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

no_popup() {
    ! popup >/dev/null
}

# left_of ID: prints the screen x of the window's left edge.
left_of() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^X=//p' | grep .
}

# popup_left: prints where the open menu starts, which is under its item on the bar.
popup_left() {
    local id
    id=$(popup) || return
    left_of "$id"
}

# open_game_menu: "Игра" is the bar's first item, so (12, 10) lies on it whatever the font.
open_game_menu() {
    xdotool mousemove --window "$window" 12 10 click 1
    wait_for 10 "the menu 'Игра'" popup >/dev/null
}

# close_window ID: asks the window to close, as its close box does, and waits until it is gone.
close_window() {
    "$XCLOSE" "$1"
    wait_for 10 "window $1 to close" window_gone "$1"
}

help_shown() {
    visible_window '^Help$' >/dev/null
}

# open_info_menu: from the menu "Игра", Right opens "Информация", the next item on the bar.
open_info_menu() {
    open_game_menu
    local game_left
    game_left=$(popup_left)
    xdotool key Right
    wait_for 10 "the menu 'Информация'" menu_moved_from "$game_left"
}

menu_moved_from() {
    local left
    left=$(popup_left 2>/dev/null) && [[ $left != "$1" ]]
}

# click_help: "Справка" lies right of "Информация", whose left end the menu opened under
# it shows. Clicks along the bar from there: a click on "Информация" opens its menu, which
# is closed again, until a click on "Справка" brings the help window.
click_help() {
    local info x
    open_info_menu
    info=$(($(popup_left) - $(left_of "$window")))
    xdotool key Escape
    wait_for 10 "the menus to close" no_popup
    for ((x = info + 8; x < 400; x += 8)); do
        xdotool mousemove --window "$window" "$x" 10 click 1
        wait_for_quietly 3 any_answer || continue
        help_shown && return
        xdotool key Escape
        wait_for 10 "the menu to close" no_popup
    done
    fail "no menu item 'Справка' on the bar"
}

any_answer() {
    help_shown || popup >/dev/null
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
start_game "$play"
window=$(wait_window "$main_caption")
expect_game_icon "$window"

click_help
help=$(wait_window 'Help')
expect_game_icon "$help"
expect_over "$help" "$window"
close_window "$help"

# "Лучший результат" is the only item of "Информация", so it lies at the menu's top.
open_info_menu
xdotool mousemove --window "$(popup)" 20 10 click 1
best=$(wait_window 'Лучший результат! :))')
expect_game_icon "$best"
expect_over "$best" "$window"
close_window "$best"

game_window "^$main_caption\$" >/dev/null || fail "the main window is gone"
# "Выход" is the last item of "Игра": Up from the top wraps round to it.
open_game_menu
xdotool key Up Return
expect_exit 1
expect_files "$play" rekord.rek
