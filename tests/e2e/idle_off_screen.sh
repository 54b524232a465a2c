#!/usr/bin/env bash
# Off the screen the game does not wake at all: unmapped without a window manager, and
# minimised under openbox, it wakes at most once in 20 s. Back on the screen it blinks again.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
map_state() {
    needs xwininfo
    xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'
}

unmapped() {
    [[ $(map_state "$1") == IsUnMapped ]]
}

# asleep_for_20s WHAT: the game woke at most once in 20 s.
asleep_for_20s() {
    local woke
    sleep 1
    woke=$(wakeups_over 20)
    echo "woke $woke times in 20 s $1"
    ((woke <= 1)) || fail "the game woke $woke times in 20 s $1, more than once"
}

# blinks_again WINDOW: the game wakes again once its window is back.
blinks_again() {
    wait_for 10 "the game to blink again" woken_since "$(wakeups "$game_pid")"
}

woken_since() {
    (($(wakeups "$game_pid") > $1))
}

start_playing() {
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    start_game "$play"
    window=$(wait_window 'Grokhty v2.0')
    xdotool mousemove 1000 700
}

start_x
start_playing
xdotool windowunmap --sync "$window"
wait_for 5 "the window to be unmapped" unmapped "$window"
asleep_for_20s unmapped
xdotool windowmap --sync "$window"
blinks_again
"$XCLOSE" "$window"
expect_exit 0

needs openbox
openbox >"$e2e_tmp/openbox.log" 2>&1 &
own "$!"
wait_for 10 "openbox" manager_runs
start_playing
wait_for 10 "openbox to frame the window" framed "$window"
xdotool windowminimize --sync "$window"
wait_for 5 "the window to be minimised" unmapped "$window"
asleep_for_20s minimised
xdotool windowactivate --sync "$window"
blinks_again
"$XCLOSE" "$window"
expect_exit 0
