#!/usr/bin/env bash
# The real game with one write call made to fail at a time (fwrite, fflush, fsync, fclose,
# rename): a registration, then a throw's best result and its player file. Each failure
# shows its message box, the game plays on, and every file stays byte for byte as it was
# before that save, with no temporary file left. Then calls that file systems unlike ours
# refuse, which fail no save, and a play directory on a read-only mount.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# fail_saves CALL ERRNO: the 1st save call of that kind fails (registration), then the 3rd
# and 4th (the best result and the player file of the first throw).
fail_saves() {
    play=$(new_play_dir)
    empty_record >"$play/rekord.rek"
    run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_CALL="$1" FAULT_NTH=1,3,4 FAULT_ERRNO="$2" \
        "$GROKHTY"
    local window before
    window=$(wait_window "$main_caption")
    before=$(snapshot "$play")

    name_dialog "$window" 2 vasya
    confirm_box
    expect_same "$play" "$before" "a failed registration"
    [[ $(xdotool getwindowname "$window") == "$main_caption" ]] || fail "a player plays"

    register "$window" vasya
    before=$(snapshot "$play")
    stake_and_throw "$window"
    confirm_box
    confirm_box
    expect_same "$play" "$before" "a throw whose saves failed"

    # The game goes on, and the next throw saves.
    stake_and_throw "$window"
    expect_no_box 3
    "$SAVECHECK" player "$play/vasya.dat" | grep -q '^player vasya [0-9]*0$' ||
        fail "the next throw did not save"
    # The lock file of the player's claim lies beside his file while he plays.
    expect_files "$play" rekord.rek vasya.dat .vasya.dat.grokhty-lock
    click "$window" "${at_exit[@]}"
    expect_exit 1
    echo "$1 $2: 3 failed saves reported, files kept"
}

start_x
errors=(ENOSPC EIO)
i=0
for call in fwrite fflush fsync fclose rename; do
    fail_saves "$call" "${errors[i++ % 2]}"
done

# throw_unsaved NTH: vasya throws once from 20, and the save of his file fails; so does
# every later rename that NTH lists (1 is that save). A best result no throw reaches leaves
# his file the only save.
throw_unsaved() {
    play=$(new_play_dir)
    record_bytes 1000000 petya >"$play/rekord.rek"
    player_bytes vasya 20 >"$play/vasya.dat"
    run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_CALL=rename FAULT_NTH="$1" FAULT_ERRNO=ENOSPC \
        "$GROKHTY"
    window=$(wait_window "$main_caption")
    log_in "$window" vasya
    stake_and_throw "$window"
    confirm_box
    saved_pocket "$play/vasya.dat" vasya 20 >/dev/null
}

# The end saves the pocket once more, or says it could not.
throw_unsaved 1
click "$window" "${at_exit[@]}"
expect_exit 1
saved_pocket "$play/vasya.dat" vasya 10 30 40 >/dev/null
throw_unsaved 1,2
click "$window" "${at_exit[@]}"
confirm_box
expect_exit 1
saved_pocket "$play/vasya.dat" vasya 20 >/dev/null
echo "«Выход» after a failed save: saved at the end, or a box says it was not"

throw_unsaved 1
signal_own TERM "$game_pid"
expect_exit 0
saved_pocket "$play/vasya.dat" vasya 10 30 40 >/dev/null
throw_unsaved 1,2
signal_own TERM "$game_pid"
expect_exit 0
saved_pocket "$play/vasya.dat" vasya 20 >/dev/null
grep -q ' $ не сохранён' "$e2e_tmp/game.log" || fail "the game said nothing of the lost pocket"
echo "SIGTERM after a failed save: saved at the end, or stderr says it was not"

# File systems that refuse what ours allow. exFAT mounted for all users refuses every
# fchmod: the registration and the throw save all the same, without a box.
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_CALL=fchmod FAULT_NTH=0 FAULT_ERRNO=EPERM "$GROKHTY"
window=$(wait_window "$main_caption")
register "$window" vasya
stake_and_throw "$window"
expect_no_box 3
saved_pocket "$play/vasya.dat" vasya 10 30 40 >/dev/null
expect_files "$play" rekord.rek vasya.dat .vasya.dat.grokhty-lock
click "$window" "${at_exit[@]}"
expect_exit 1
echo "fchmod refused: the registration and the throw saved"
# NFS without its lock daemon refuses every flock: what a killed save left goes at the
# start all the same.
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
player_bytes vasya 20 >"$play/vasya.dat"
printf half >"$play/.vasya.dat.grokhty-tmp.A1b2C3"
run_in "$play" env LD_PRELOAD="$FAULTS" FAULT_CALL=flock FAULT_NTH=0 FAULT_ERRNO=ENOLCK "$GROKHTY"
window=$(wait_window "$main_caption")
expect_files "$play" rekord.rek vasya.dat
click "$window" "${at_exit[@]}"
expect_exit 1
echo "flock refused: the start removed a killed save's temporary file"

# As root, permissions stop no write; a read-only mount does, where the test may make one.
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
if ! unshare -m --propagation private true 2>/dev/null; then
    echo "no mount namespace here: the read-only play directory is not tried"
    exit 0
fi
# The shell inside mounts the directory read-only over itself, then enters it anew through
# that mount before it starts the game.
# shellcheck disable=SC2016
run_in "$play" unshare -m --propagation private sh -c \
    'mount --bind . . && mount -o remount,bind,ro . . && cd "$PWD" && exec "$0"' "$GROKHTY"
window=$(wait_window "$main_caption")
before=$(snapshot "$play")
name_dialog "$window" 2 vasya
confirm_box
expect_same "$play" "$before" "registration on a read-only play directory"
click "$window" "${at_exit[@]}"
expect_exit 1
echo "read-only play directory: registration refused, files kept"
