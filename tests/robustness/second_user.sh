#!/usr/bin/env bash
# A second local user beside the player, in a play directory anyone may enter, as one made
# before the launcher made new ones private. He reads /proc/net/unix and binds every name he
# sees there, and holds a lock on every file of the directory and on the directory itself.
# The player logs in all the same, throws a pinned winning throw, and both files save it at
# once, with no box; nothing the stranger can read names the player, and the claim's lock
# file is one he cannot open. SIGHUP, with the stranger's locks still held, ends the game
# with status 0 as the close box does.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=clients.sh
source "$(dirname "$0")/clients.sh"

need_root "play a second user, nobody, beside the player"
id nobody >/dev/null 2>&1 || skip "there is no user nobody to play the second user"

# game_socket_names: the names that /proc/net/unix shows, for everyone, of the game's sockets.
game_socket_names() {
    local inodes
    inodes=$(find "/proc/$game_pid/fd" -lname 'socket:*' -printf '%l\n' | tr -dc '0-9\n')
    awk -v inodes="$inodes" 'BEGIN { n = split(inodes, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
        NR > 1 && ($7 in mine) && NF >= 8 { print $8 }' /proc/net/unix
}

start_x
chmod 0711 "$e2e_tmp"
play=$(new_play_dir)
chmod 0755 "$play"
empty_record >"$play/rekord.rek"
player_bytes vasya 20 >"$play/vasya.dat"
chmod 0644 "$play"/*

stranger=$e2e_tmp/stranger.py
log=$e2e_tmp/stranger.log
cp "$(dirname "$0")/stranger.py" "$stranger"
chmod 0644 "$stranger"
install -m 0666 /dev/null "$log"
as_stranger /usr/bin/python3 "$stranger" "$play" "$log" &
own "$!"
for held in . rekord.rek vasya.dat; do
    wait_for 10 "the stranger to lock $held" grep -qx "locked $held" "$log"
done

run_in "$play" env LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$winning_clock "$GROKHTY"
window=$(wait_window 'Grokhty v2.0')
log_in "$window" vasya
wait_for 10 "the stranger to try the claim" grep -q '^cannot open \.vasya\.dat\.grokhty-lock' "$log"
stake_and_throw "$window"
wait_for 10 "the winning throw in vasya.dat" holds "$play" vasya.dat "player vasya 30"
wait_for 10 "the winning throw in rekord.rek" holds "$play" rekord.rek "record 30 vasya"
expect_no_box 1
echo "the player logged in, threw and saved past the stranger's locks and bound names"

! game_socket_names | grep -Eiq "vasya|grokhty|$(stat -c %i "$play")" ||
    fail "/proc/net/unix names the player: $(game_socket_names)"
# Other games on the machine may have names of their own; none may lead to this directory.
here=$(stat -c '%d:%i' "$play")
! grep '^saw ' "$log" | grep -q "$here" || fail "the stranger saw a name that leads to the player"
[[ $(stat -c '%a %u' "$play/.vasya.dat.grokhty-lock") == "600 0" ]] ||
    fail "the claim's lock file is not the player's alone"
echo "nothing the stranger could read or open named the player; he tried: $(wc -l <"$log") things"

signal_own HUP "$game_pid"
expect_exit 0
[[ ! -e $play/.vasya.dat.grokhty-lock ]] || fail "the claim's lock file outlived the game"
echo "SIGHUP under the stranger's locks: status 0"
