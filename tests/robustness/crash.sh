#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments while it registers, logs in and
# throws, at least 50 times. After every kill both save files must still be whole, with
# the old values or new ones: a player file of the player with a pocket in tens, and a best
# result that never went down. Saves are slowed down (fsync waits) so that many kills land
# in the middle of one; each start removes what the kill before left of a save. Four games
# play at once, each on an X server of its own.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

mkdir -m 0700 "$e2e_tmp/runtime"
# No session bus, as start_x has it: a game would start one of its own per display.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$e2e_tmp/runtime DBUS_SESSION_BUS_ADDRESS=disabled:
readonly lanes=4 kills_per_lane=13
xservers=() pids=()

# check_files DIR NAME RECORD_BEFORE: prints the best result now, failing on a broken file.
check_files() {
    local player record money
    player=$("$SAVECHECK" player "$1/$2.dat") || fail "a game lost its files: $player"
    [[ $player =~ ^player\ $2\ [0-9]*0$ ]] ||
        fail "a game lost its files: after a kill the player file holds '$player'"
    record=$("$SAVECHECK" record "$1/rekord.rek") || fail "a game lost its files: $record"
    read -r _ money _ <<<"$record"
    ((money >= $3)) || fail "a game lost its files: the best result went down from $3 to $money"
    [[ $record =~ ^record\ (0\ |[0-9]+\ $2)$ ]] ||
        fail "a game lost its files: after a kill the best result is '$record'"
    echo "$money"
}

# lane N: one game after another in a play directory of its own, each killed at random.
lane() {
    local name=lane$1 play record=0 window during=0 i
    # The lane's games are its own: a lane that fails ends them.
    e2e_pids=()
    trap stop_own EXIT
    DISPLAY=:$(<"$e2e_tmp/display.$1")
    export DISPLAY
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    for ((i = 0; i < kills_per_lane; i++)); do
        run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_SYNC_DELAY_MS=150 "$GROKHTY"
        window=$(wait_window "$main_caption")
        [[ -z $(find "$play" -name '.*.??????') ]] ||
            fail "a game lost its files: the start left a killed save's file"
        if ((i == 0)); then register "$window" "$name"; else log_in "$window" "$name"; fi
        stake_and_throw "$window"
        # The throw settles 1.5 s after it starts and its saves take some 0.3 s more.
        sleep "$(printf '1.%02d' $((RANDOM % 100)))"
        signal_own KILL "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        # A kill between making the temporary file and renaming it leaves that file behind,
        # until the next start removes it.
        [[ -n $(find "$play" -name '.*.??????') ]] && during=$((during + 1))
        record=$(check_files "$play" "$name" "$record")
    done
    echo "$during"
}

needs Xvfb xdotool
for ((n = 1; n <= lanes; n++)); do
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$e2e_tmp/display.$n" >"$e2e_tmp/xvfb.$n.log" 2>&1 &
    own "$!"
    xservers[n]=$!
    wait_for 10 "X server $n" grep -qs '^[0-9]' "$e2e_tmp/display.$n"
done
for ((n = 1; n <= lanes; n++)); do
    lane "$n" >"$e2e_tmp/lane.$n" 2>"$e2e_tmp/lane.$n.err" &
    pids[n]=$!
done
# A failing lane says why: its X server ended, a window did not come, or a game lost its files.
for ((n = 1; n <= lanes; n++)); do
    wait "${pids[n]}" && continue
    alive "${xservers[n]}" ||
        fail "lane $n lost its X server: $(tail -n 3 "$e2e_tmp/xvfb.$n.log"); $(sed "s/^FAIL: //" "$e2e_tmp/lane.$n.err")"
    fail "lane $n: $(sed "s/^FAIL: //" "$e2e_tmp/lane.$n.err")"
done
during=0
for ((n = 1; n <= lanes; n++)); do
    during=$((during + $(<"$e2e_tmp/lane.$n")))
done
kills=$((lanes * kills_per_lane))
echo "$kills kills survived, $((2 * kills)) files checked; $during kills left a save half done"
