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

if [[ $(id -u) != 0 ]]; then
    echo "SKIP: only root may play a second user, nobody, beside the player"
    exit 77
fi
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
window=$(wait_window "$main_caption")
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

# shared_play_dir: a play directory with the sticky bit that anyone may write, the player's
# files in it, and the stranger's files at the names of the locks beside them.
shared_play_dir() {
    play=$(new_play_dir)
    chmod 1777 "$play"
    empty_record >"$play/rekord.rek"
    player_bytes vasya 20 >"$play/vasya.dat"
    as_stranger touch "$play/.rekord.rek.grokhty-lock" "$play/.vasya.dat.grokhty-lock"
}

shared_play_dir
runtime=$e2e_tmp/run
install -d -m 0700 "$runtime"
run_in "$play" env XDG_RUNTIME_DIR="$runtime" LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$winning_clock \
    "$GROKHTY"
window=$(wait_window "$main_caption")
log_in "$window" vasya
expect_no_box 1
first=$game_pid
run_in "$play" env XDG_RUNTIME_DIR="$runtime" "$GROKHTY"
second=$(wait_window "$main_caption")
xdotool windowmove --sync "$second" 500 0
name_dialog "$second" 1 vasya
box=$(wait_window 'Грохты')
xdotool windowfocus --sync "$box" key Return
wait_for 10 "the refusal to close" box_gone "$box"
[[ $(xdotool getwindowname "$second") == "$main_caption" ]] || fail "a second game took vasya"
signal_own TERM "$game_pid"
expect_exit 0
game_pid=$first
stake_and_throw "$window"
wait_for 10 "the winning throw in vasya.dat" holds "$play" vasya.dat "player vasya 30"
wait_for 10 "the winning throw in rekord.rek" holds "$play" rekord.rek "record 30 vasya"
expect_no_box 1
[[ $(stat -c %U "$play/.rekord.rek.grokhty-lock" "$play/.vasya.dat.grokhty-lock") == \
    $'nobody\nnobody' ]] || fail "the stranger's files changed"
signal_own TERM "$game_pid"
expect_exit 0
echo "the stranger's files at the lock names: the private locks guarded the saves and the player"

# A runtime folder reached through a link is Qt's all the same, but no private folder for locks.
shared_play_dir
ln -s "$runtime" "$e2e_tmp/runlink"
run_in "$play" env XDG_RUNTIME_DIR="$e2e_tmp/runlink" LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$winning_clock \
    "$GROKHTY"
window=$(wait_window "$main_caption")
name_dialog "$window" 1 vasya
confirm_box
wait_window "$main_caption  -  играет   vasya" >/dev/null
stake_and_throw "$window"
wait_for 10 "the winning throw in vasya.dat" holds "$play" vasya.dat "player vasya 30"
confirm_box
holds "$play" rekord.rek "record 0 " || fail "the best result was written unguarded:" \
    "$("$SAVECHECK" record "$play/rekord.rek" 2>&1)"
signal_own TERM "$game_pid"
expect_exit 0
grep -q 'рекорд 30 \$ не сохранён' "$e2e_tmp/game.log" ||
    fail "the end did not say the best result was lost: $(<"$e2e_tmp/game.log")"
echo "no private folder: the entry and the first unsaved best result told, nothing written unguarded"
