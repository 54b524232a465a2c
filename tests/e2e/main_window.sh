#!/usr/bin/env bash
# With a valid best result the main window opens as "Grokhty v" and the version. Its close box
# ends the game with status 0 and the "Выход" button with status 1; neither writes a file.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# start_playing: starts the game on the empty record in a fresh directory, waits for the
# main window, and sets play and window.
start_playing() {
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    start_game "$play"
    window=$(wait_window "$main_caption")
}

expect_untouched() {
    expect_files "$play" rekord.rek
    cmp "$play/rekord.rek" <(empty_record)
}

start_x

start_playing
"$XCLOSE" "$window"
expect_exit 0
expect_untouched

# The button's centre: client (352, 73) below the 20-pixel menu bar.
start_playing
xdotool mousemove --window "$window" 352 93 click 1
expect_exit 1
expect_untouched
