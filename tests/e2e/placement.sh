#!/usr/bin/env bash
# Every window the game opens is centred on the screen with its frame: without a window manager
# the window is its own frame; under openbox the whole window, frame and caption included, sits
# in the middle, but never above the screen's top. A modal Help minimized under openbox comes back with the keys as soon as the
# main window is chosen by keyboard alone.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# outer ID: prints the left, top, width and height of the window with its frame.
outer() {
    local x y width height left right top bottom
    read -r x y width height <<<"$(client_place "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# centred TITLE FRAMED: the game's window titled TITLE is centred on the 1024×768 screen, with
# a frame drawn around it when FRAMED is yes; prints its id.
centred() {
    local id left top width height
    id=$(wait_window "$1")
    [[ $2 == no ]] || wait_for 5 "a frame around '$1'" framed "$id"
    read -r left top width height <<<"$(outer "$id")"
    import -window root "$e2e_tmp/$1.png"
    ((left == (1024 - width) / 2 && top == (768 - height) / 2)) ||
        fail "'$1' with its frame is at ($left, $top), $width × $height: not centred"
    echo "$id"
}

# close_by_escape ID FRAMED: closes the window ID with its key.
close_by_escape() {
    keys_to "$1" Escape
}

# enter_a_name ID FRAMED: types a name no one has into the name dialog ID; the box that answers
# is one of the game's windows too.
enter_a_name() {
    local id
    layout latin
    wait_for 10 "the name dialog to take the keys" focused "$1"
    xdotool key --delay 50 N o b o d y Tab space
    id=$(centred Грохты "$2")
    keys_to "$id" space
    wait_for 10 "the box to close" window_gone "$id"
}

# The windows the game opens over its main one, a row each: its title, the key that opens it
# from the main window, the function that closes it. A window added to CreateGameForms
# (windows/GameForms.h) gets its row here, or the count below fails.
game_windows=(
    "Help|F1|close_by_escape"
    "Лучший результат! :))|ctrl+h|close_by_escape"
    "Вход в игру|ctrl+o|enter_a_name"
)
forms=$(grep -c '^ *create(' "$e2e_lib/../../windows/GameForms.h")
((forms == ${#game_windows[@]} + 1)) ||
    fail "CreateGameForms makes $forms windows; this test opens the main one and ${#game_windows[@]}"

# every_window_centred FRAMED: opens each of the game's windows in turn and checks its place.
every_window_centred() {
    local row title key closer id
    two_layouts
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    start_game "$play"
    window=$(centred "$main_caption" "$1")
    for row in "${game_windows[@]}"; do
        IFS='|' read -r title key closer <<<"$row"
        keys_to "$window" "$key"
        id=$(centred "$title" "$1")
        "$closer" "$id" "$1"
    done
}

needs openbox import
start_x
every_window_centred no
signal_own TERM "$game_pid"
expect_exit 0

openbox >"$e2e_tmp/openbox.log" 2>&1 &
own "$!"
wait_for 10 "openbox" manager_runs
every_window_centred yes

# Minimized, the modal Help leaves the main window blocked; Alt+Tab chooses it, and the
# window manager hands it, with the keys, to the Help it is waiting for.
keys_to "$window" F1
help=$(wait_window Help)
wait_for 10 "the help to take the keys" focused "$help"
xdotool windowminimize --sync "$help"
layout latin
xdotool key alt+Tab
wait_for 10 "the help to come back with the keys" focused "$help"
keys_to "$help" Escape
wait_for 10 "the main window to take the keys" focused "$window"
signal_own TERM "$game_pid"
expect_exit 0

# At twice the size the help is taller than the screen: centred across, its caption at the top.
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
QT_SCALE_FACTOR=2 start_game "$play"
window=$(wait_window "$main_caption")
keys_to "$window" F1
help=$(wait_window Help)
wait_for 5 "a frame around the help" framed "$help"
read -r left top width _ <<<"$(outer "$help")"
# Qt puts a window on whole pixels of its own, two of the screen's here.
off=$((left - (1024 - width) / 2))
((off >= -1 && off <= 1 && top == 0)) ||
    fail "the help at scale 2 with its frame is at ($left, $top), not at the top in the middle"
signal_own TERM "$game_pid"
expect_exit 0
