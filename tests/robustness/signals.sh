#!/usr/bin/env bash
# Saves slowed down by the fault library (every fsync waits), and games ended in the
# middle of one. A game starting while another writes a save leaves that save's temporary
# file alone. SIGTERM during a save ends the game with status 0, as the close box does,
# once the settlement's saves are done. SIGKILL during a save leaves its temporary file,
# and the next start removes it. After each, both files are whole. SIGTERM with a message
# box open, and SIGINT with the name dialog open, end the game with status 0 too.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

temporaries() { find "$play" -name '.*.??????'; }
saving() { [[ -n $(temporaries) ]]; }

pocket() { "$SAVECHECK" player "$play/vasya.dat" | cut -d' ' -f3; }
record() { "$SAVECHECK" record "$play/rekord.rek" | cut -d' ' -f2; }

# whole POCKET_BEFORE: both files whole, the player's pocket settled by one throw of 10
# from POCKET_BEFORE, and no temporary file.
whole() {
    local now
    "$SAVECHECK" record "$play/rekord.rek" >/dev/null || fail "the best result is not whole"
    now=$(pocket) || fail "the player file is not whole"
    ((now == $1 - 10 || now == $1 + 10 || now == $1 + 20)) ||
        fail "the pocket went from $1 to $now in one throw"
    [[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"
}

# settled POCKET_BEFORE: the throw's saves are done, the best result's too. Between the two
# saves there is no temporary file, for as long as the directory takes to reach the disk.
settled() { [[ $(pocket) != "$1" ]] && (($(record) >= $(pocket))) && ! saving; }

# slow_game: the game in $play with saves that take seconds, so a test can act midway: long
# enough for another game to start meanwhile.
slow_game() {
    run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_SYNC_DELAY_MS=5000 "$GROKHTY"
    window=$(wait_window "$main_caption")
}

# throw_into_save: a throw, waiting until its first save is being written.
throw_into_save() {
    before=$(pocket)
    stake_and_throw "$window"
    wait_for 10 "a save to begin" saving
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
# Money enough for every throw below, lost or won.
printf '\6\0\0\0vasya\0\xe8\3\0\0' >"$play/vasya.dat"
slow_game
log_in "$window" vasya

# A second game starting while the first one writes a save.
throw_into_save
writing=$(temporaries)
first_pid=$game_pid first_window=$window
start_game "$play"
window=$(wait_window "$main_caption")
[[ -e $writing ]] || fail "the starting game removed the save another one was writing"
click "$window" "${at_exit[@]}"
expect_exit 1
game_pid=$first_pid window=$first_window
wait_for 30 "the first game's saves" settled "$before"
whole "$before"
echo "a game started during another's save: that save went on and finished whole"

throw_into_save
signal_own TERM "$game_pid"
expect_exit 0
whole "$before"
echo "SIGTERM during a save: status 0 after the saves, both files whole"

slow_game
log_in "$window" vasya
throw_into_save
signal_own KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
saving || fail "the killed save left no temporary file to remove"
start_game "$play"
window=$(wait_window "$main_caption")
[[ -z $(temporaries) ]] || fail "the start left the killed save's temporary file"
"$SAVECHECK" player "$play/vasya.dat" >/dev/null || fail "the player file is not whole"
"$SAVECHECK" record "$play/rekord.rek" >/dev/null || fail "the best result is not whole"
echo "SIGKILL during a save: its temporary file removed at the next start, both files whole"

# With a window of the game's own in front, the request goes through it all the same.
name_dialog "$window" 1 nobody
wait_window 'Грохты' >/dev/null
signal_own TERM "$game_pid"
expect_exit 0
echo "SIGTERM with a message box open: status 0"

start_game "$play"
window=$(wait_window "$main_caption")
choose_in_game_menu "$window" 1
wait_window 'Вход в игру' >/dev/null
signal_own INT "$game_pid"
expect_exit 0
echo "SIGINT with the name dialog open: status 0"
