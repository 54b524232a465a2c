#!/usr/bin/env bash
# Without a readable best result the game shows one message box, with the game's icon, and
# never its main window; it ends with status 1 once the box is confirmed, and leaves the
# directory as it found it.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# The box must be up with no main window beside it, from the start and while it stays up.
box_alone() {
    ! visible_window "^$main_caption" >/dev/null || fail "the main window was shown"
    game_window '^Грохты$' >/dev/null
}

refuses_to_start() {
    start_game "$1"
    wait_for 20 "the message box" box_alone
    for _ in {1..10}; do
        box_alone || fail "the message box went away by itself"
        sleep 0.1
    done
    local box
    box=$(wait_window 'Грохты')
    expect_game_icon "$box"
    xdotool windowfocus --sync "$box" key Return
    expect_exit 1
}

# Five bytes: the money and one byte of the name's length.
damaged_record() {
    printf '\0\0\0\0\1'
}

start_x

missing=$(new_play_dir)
refuses_to_start "$missing"
expect_files "$missing"

damaged=$(new_play_dir)
damaged_record >"$damaged/rekord.rek"
refuses_to_start "$damaged"
expect_files "$damaged" rekord.rek
cmp "$damaged/rekord.rek" <(damaged_record)
