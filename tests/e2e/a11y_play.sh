#!/usr/bin/env bash
# A player who only hears the game: on a private accessibility bus, with the clock pinned,
# a11y_play.py registers, stakes and throws through AT-SPI alone and checks what the
# controls say against the dice of that clock and the files the game saved; then it reads
# the best result and the help.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# 2026-12-18 12:00:00 UTC.
clock=1766059200

# start_a11y_bus: a private session bus and, on it, the accessibility bus with its registry.
start_a11y_bus() {
    eval "$(dbus-launch --sh-syntax)"
    e2e_pids+=("$DBUS_SESSION_BUS_PID")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$e2e_tmp/a11y.log" 2>&1 &
    e2e_pids+=("$!")
    # The game and the reader each look for it once, as they start.
    wait_for 10 "the accessibility bus" a11y_bus_ready
}

a11y_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

start_x
setxkbmap -layout ru
start_a11y_bus
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
run_in "$play" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$clock \
    "$GROKHTY"
/usr/bin/python3 "$(dirname "$0")/a11y_play.py" "$game_pid" "$play" "$clock" ||
    fail "the game as a screen reader hears it: $(<"$e2e_tmp/game.log")"
expect_exit 1
