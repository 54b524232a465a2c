#!/usr/bin/env bash
# A player who only hears the game: on a private accessibility bus, with the clock pinned,
# a11y_play.py registers, stakes and throws through AT-SPI alone and checks what the
# controls say against the dice of that clock and the files the game saved; then it reads
# the best result and the help.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# 2026-12-18 12:00:00 UTC.
clock=1766059200

start_x
setxkbmap -layout ru
start_a11y_bus
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
run_in "$play" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$clock \
    "$GROKHTY"
/usr/bin/python3 "$(dirname "$0")/a11y_play.py" "$game_pid" "$play" "$clock" "${QT_VERSION:?}" ||
    fail "the game as a screen reader hears it: $(<"$e2e_tmp/game.log")"
expect_exit 1
