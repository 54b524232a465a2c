#!/usr/bin/env bash
# Shown and left alone, the game wakes only for the mushroom's blink, once every 2 s: at most
# 18 times in 30 s, which leaves 3 for the X server's own events.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
start_game "$play"
window=$(wait_window 'Grokhty v2.0')
# The pointer away from the window, and a moment for the start's last events.
xdotool mousemove 1000 700
sleep 2
woke=$(wakeups_over 30)
echo "woke $woke times in 30 s shown"
((woke <= 18)) || fail "the game woke $woke times in 30 s of idle, more than 18"
"$XCLOSE" "$window"
expect_exit 0
