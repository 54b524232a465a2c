#!/usr/bin/env bash
# Another game of the player's, stopped in the middle of its save of the best result, holds
# that save's lock and the play directory's. A winning throw saves the player's file at once
# and keeps the best result for later, with no box and no frozen window. SIGTERM, or SIGHUP
# while a message box is open, then ends the game with status 0; the best result is not
# written past the stopped game's lock, which could put its lower one over it when woken,
# and the game says so. «Выход», Ctrl+Q and the close box instead wait for that game, busy,
# however long it saves, stopped or not, and write the best result once its save has ended.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=clients.sh
source "$(dirname "$0")/clients.sh"

# releasing_saver DIR: a process of the player's that holds the best result's lock in DIR, as
# a game in the middle of a slow save; once $e2e_tmp/release exists, it renames a lower best
# result of its own into place, as that save would, and lets go.
releasing_saver() {
    rm -f "$e2e_tmp/release"
    setsid /usr/bin/python3 -c '
import fcntl, os, struct, sys, time
os.chdir(sys.argv[1])
fcntl.flock(os.open(".rekord.rek.grokhty-lock", os.O_RDWR | os.O_CREAT, 0o600), fcntl.LOCK_EX)
print("held", flush=True)
while not os.path.exists(sys.argv[2]):
    time.sleep(0.05)
with open(".saver", "wb") as new:
    new.write(struct.pack("<Ii", 10, 6) + b"petya\0")
os.rename(".saver", "rekord.rek")' "$1" "$e2e_tmp/release" >"$e2e_tmp/saver" 2>&1 &
    saver=$!
    own "$saver"
    wait_for 10 "the saver to hold its lock" grep -qx held "$e2e_tmp/saver"
    rm "$e2e_tmp/saver"
}

# stopped_saver DIR: a process of the player's that holds both locks in DIR, then stops. It
# has a session of its own: a stopped process in the test's process group would have the
# kernel hang up the whole group once that group loses its parent's, as when the shell that
# started the tests goes first.
stopped_saver() {
    setsid /usr/bin/python3 -c '
import fcntl, os, sys, time
os.chdir(sys.argv[1])
fcntl.flock(os.open(".rekord.rek.grokhty-lock", os.O_RDWR | os.O_CREAT, 0o600), fcntl.LOCK_EX)
fcntl.flock(os.open(".", os.O_RDONLY), fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(3600)' "$1" >"$e2e_tmp/saver" 2>&1 &
    saver=$!
    own "$saver"
    wait_for 10 "the saver to hold its locks" grep -qx held "$e2e_tmp/saver"
    rm "$e2e_tmp/saver"
    signal_own STOP "$saver"
}

# throw_while_locked [SAVER]: a fresh play directory with the saver (stopped_saver unless
# named) in it, and a winning throw there; the player's file holds it, the best result waits.
throw_while_locked() {
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    player_bytes vasya 20 >"$play/vasya.dat"
    "${1:-stopped_saver}" "$play"
    run_in "$play" env LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$winning_clock "$GROKHTY"
    window=$(wait_window "$main_caption")
    log_in "$window" vasya
    stake_and_throw "$window"
    wait_for 10 "the winning throw in vasya.dat" holds "$play" vasya.dat "player vasya 30"
    expect_no_box 1
    holds "$play" rekord.rek "record 0 " || fail "the best result was written under another's lock:" \
        "$("$SAVECHECK" record "$play/rekord.rek" 2>&1); the game said: $(<"$e2e_tmp/game.log")"
    # The window answers: its menu opens, and closes again.
    click "$window" "${at_game_menu[@]}"
    wait_for 10 "the menu to open" popup >/dev/null
    xdotool key Escape
}

# ended_unrecorded: the game ended with status 0, left the best result to the stopped game
# and said that its own was not saved.
ended_unrecorded() {
    expect_exit 0
    holds "$play" rekord.rek "record 0 " || fail "the best result was written past the lock:" \
        "$("$SAVECHECK" record "$play/rekord.rek" 2>&1)"
    grep -q 'рекорд 30 \$ не сохранён' "$e2e_tmp/game.log" ||
        fail "the game did not say that its best result was not saved: $(<"$e2e_tmp/game.log")"
    : >"$e2e_tmp/game.log"
    signal_own KILL "$saver"
    wait "$saver" 2>/dev/null || true
}

start_x
throw_while_locked
signal_own TERM "$game_pid"
ended_unrecorded
echo "SIGTERM while another game held the locks: status 0, the best result left to it, and told"

throw_while_locked
name_dialog "$window" 1 nobody
wait_window 'Грохты' >/dev/null
signal_own HUP "$game_pid"
ended_unrecorded
echo "SIGHUP with a message box open and the locks held: status 0, the best result left, and told"

# The player ends the game by each way of his own while another game saves the best result,
# going on or stopped: the window stays until that save has ended, then the game writes its
# higher result after it, ends as that way ends it, and says nothing is lost.
two_layouts
for way in exit ctrl+q close; do
    for stop in going stopped; do
        throw_while_locked releasing_saver
        [[ $stop == going ]] || signal_own STOP "$saver"
        case $way in
        exit) click "$window" "${at_exit[@]}" ;;
        ctrl+q) keys_to "$window" ctrl+q ;;
        close) "$XCLOSE" "$window" ;;
        esac
        sleep 1
        ! game_ended || fail "$way gave up the best result while another game saved it:" \
            "$(<"$e2e_tmp/game.log")"
        ! visible_window '^Грохты$' >/dev/null ||
            fail "$way told the best result lost while another game saved it"
        touch "$e2e_tmp/release"
        [[ $stop == going ]] || signal_own CONT "$saver"
        wait "$saver" || fail "the saver did not end its save"
        expect_exit "$([[ $way == close ]] && echo 0 || echo 1)"
        holds "$play" rekord.rek "record 30 vasya" || fail "$way did not write the best result" \
            "after the other game's save: $("$SAVECHECK" record "$play/rekord.rek" 2>&1)"
        ! grep -q 'не сохранён' "$e2e_tmp/game.log" || fail "$way said: $(<"$e2e_tmp/game.log")"
        echo "$way while another game saved ($stop): waited, then the best result written after"
    done
done

# A signal while «Выход» waits on a stopped game cuts the wait short: the game ends as «Выход»
# ends it, and says on the standard error that its best result is not saved.
throw_while_locked
click "$window" "${at_exit[@]}"
sleep 1
! game_ended || fail "«Выход» gave up the best result before the signal: $(<"$e2e_tmp/game.log")"
signal_own TERM "$game_pid"
expect_exit 1
holds "$play" rekord.rek "record 0 " || fail "the best result was written past the lock:" \
    "$("$SAVECHECK" record "$play/rekord.rek" 2>&1)"
grep -q 'рекорд 30 \$ не сохранён' "$e2e_tmp/game.log" ||
    fail "the game did not say that its best result was not saved: $(<"$e2e_tmp/game.log")"
echo "SIGTERM while «Выход» waited on a stopped game: ended, the best result left to it, and told"
