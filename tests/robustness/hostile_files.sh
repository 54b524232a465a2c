#!/usr/bin/env bash
# Things other than the game's own files where "rekord.rek" or "vasya.dat" should be: a
# named pipe, a directory, links into and out of the play directory, a file the player may
# only read, one the player may not read, and a pipe put in mid-game. For each: the message
# or the game going on, the exit status, how long the game took to answer, and every file
# in and outside the play directory with its bytes and mode. A save through the player's
# link lands in the file it leads to, wherever that is, and the link stays. The game plays as an
# unprivileged user where one can be had, since root may read and write any file.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# state DIR: every entry below DIR with its kind, mode and link, then the bytes of every file
# the test may read: a plain user's test reads no file it made unreadable.
state() {
    (cd "$1" && find . -printf '%y %m %p %l\n' | LC_ALL=C sort &&
        find . -type f -readable -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}

# modes PLAY: the modes of both save files, or of the files their links lead to.
modes() { stat -L -c '%n %a' "$1/rekord.rek" "$1/vasya.dat"; }

# entry NAME: the lines of a state read from stdin that tell of the file NAME itself.
entry() { grep -E "^[^ ]+ +[^ ]+ \./$1( |\$)|^[0-9a-f]+  \./$1\$"; }


as_player=()
if [[ $(id -u) != 0 ]]; then
    permissions=yes
elif id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
    as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
    permissions=yes
else
    echo "no unprivileged user here: the rows of files the player may not write or read are skipped"
    permissions=no
fi

start_x
chmod 0711 "$e2e_tmp"
# A copy the unprivileged user can run wherever the build tree lies.
game=$e2e_tmp/grokhty
cp -L "$GROKHTY" "$game"
chmod 0755 "$game"
outside=$e2e_tmp/outside
mkdir -m 0755 "$outside"
player_bytes vasya 20 >"$outside/vasya.dat"
empty_record >"$outside/rekord.rek"
chmod 0640 "$outside"/*
# The player's own files in a directory of his own elsewhere, such as another play
# directory: only a save through a link may write them.
[[ -z ${as_player[*]} ]] || chown nobody "$outside" "$outside"/*
outside_before=$(state "$outside")

# fresh_outside: the files outside as they were before a save through a link changed one.
fresh_outside() {
    player_bytes vasya 20 >"$outside/vasya.dat"
    empty_record >"$outside/rekord.rek"
    chmod 0640 "$outside"/*
    [[ -z ${as_player[*]} ]] || chown nobody "$outside"/*
}

# What each row puts in place of FILE (rekord.rek or vasya.dat) in the play directory.
put_fifo() { rm "$1" && mkfifo -m 0644 "$1"; }
put_directory() { rm "$1" && mkdir -m 0755 "$1"; }
put_link_inside() { mv "$1" "kept.$1" && ln -s "kept.$1" "$1"; }
put_link_outside() { rm "$1" && ln -s "$outside/$1" "$1"; }
put_read_only() { chmod 0444 "$1"; }
put_unreadable() { chmod 0000 "$1"; }

# row FILE KIND OUTCOME: a fresh play directory with both files whole, FILE replaced as
# KIND says, then the game started and played as far as OUTCOME allows.
#   refused-at-start: one message box, exit status 1
#   refused-at-login: logging in shows a message box and the game plays on
#   played: logging in and a throw work, and the throw saves through no link
#   played-through: the same, and the throw saves in the file the link leads to
#   save-refused: the throw's save of FILE shows its message box
row() {
    local file=$1 kind=$2 outcome=$3 play runtime before modes_before started
    play=$(new_play_dir)
    (cd "$play" && player_bytes vasya 20 >vasya.dat && empty_record >rekord.rek && chmod 0640 ./* &&
        "put_$kind" "$file")
    runtime=$(mktemp -d "$e2e_tmp/run.XXXX")
    [[ -z ${as_player[*]} ]] || chown -hR nobody "$play" "$runtime"
    before=$(state "$play")
    modes_before=$(modes "$play")
    started=$EPOCHREALTIME
    run_in "$play" env XDG_RUNTIME_DIR="$runtime" "${as_player[@]}" "$game"
    if [[ $outcome == refused-at-start ]]; then
        confirm_box
        expect_exit 1
        [[ $(state "$play") == "$before" ]] || fail "$kind as $file: the files changed"
    else
        window=$(wait_window "$main_caption")
        if [[ $outcome == refused-at-login ]]; then
            name_dialog "$window" 1 vasya
            confirm_box
        else
            log_in "$window" vasya
            throw_and_check "$play" "$file" "$kind" "$outcome" "$before"
        fi
        [[ $(xdotool getwindowname "$window") == Grokhty* ]] || fail "the game is gone"
        click "$window" "${at_exit[@]}"
        # The end tries the refused save once more, and says it failed.
        [[ $outcome != save-refused ]] || confirm_box
        expect_exit 1
        [[ $outcome != refused-at-login || $(state "$play") == "$before" ]] ||
            fail "$kind as $file: the files changed"
    fi
    if [[ $kind == link_outside ]]; then
        saved "$outside" "$file" || fail "$kind as $file: the save did not land outside"
        fresh_outside
    fi
    [[ $(state "$outside") == "$outside_before" ]] || fail "$kind as $file: a file outside changed"
    local took=$((${EPOCHREALTIME/./} - ${started/./}))
    printf '%-12s as %-10s %-16s answered and ended in %d.%d s\n' "$kind" "$file" "$outcome" \
        $((took / 1000000)) $((took / 100000 % 10))
}

# throw_and_check PLAY FILE KIND OUTCOME BEFORE
throw_and_check() {
    local play=$1 file=$2 kind=$3 outcome=$4 before=$5
    stake_and_throw "$window"
    if [[ $outcome == save-refused ]]; then
        confirm_box
        wait_for 10 "the other file to be saved" saved "$play" "$([[ $file == vasya.dat ]] && echo rekord.rek || echo vasya.dat)"
        [[ $(state "$play" | entry "$file") == $(entry "$file" <<<"$before") ]] ||
            fail "$kind as $file: the file the player may not write changed"
    else
        until_saved "$play" vasya.dat
        until_saved "$play" rekord.rek
        if [[ $outcome == played-through ]]; then
            [[ -L $play/$file ]] || fail "$kind as $file: the link was replaced"
        else
            [[ ! -L $play/$file ]] || fail "$kind as $file: the link was written through"
        fi
        if [[ -e $play/kept.$file ]]; then
            saved "$play" "kept.$file" || fail "$kind as $file: the linked file was not saved"
        fi
    fi
    # A replaced file keeps its mode, a link the mode of the file it led to.
    [[ $(modes "$play") == "$modes_before" ]] || fail "$kind as $file: a mode changed"
}

# until_saved PLAY FILE: waits for the throw's save of FILE; a failure tells what both hold.
until_saved() {
    wait_for_quietly 20 saved "$1" "$2" ||
        fail "$2 was not saved: $(decoded player "$1/vasya.dat")," \
            "$(decoded record "$1/rekord.rek")"
}

# decoded player|record FILE: what savecheck reads in FILE. Only a plain file: savecheck would
# wait for ever on a pipe put in its place, until the game's save replaces it.
decoded() {
    [[ -f $2 ]] || {
        echo "$2 is no plain file"
        return 1
    }
    "$SAVECHECK" "$1" "$2" 2>&1
}

# saved PLAY FILE: FILE holds what a settled throw of 10 from 20 writes: a pocket of 10, 30
# or 40 (lost, a pair, three of a kind), or a best result of that with its holder.
saved() {
    case ${2#kept.} in
    vasya.dat) [[ $(decoded player "$1/$2") =~ ^player\ vasya\ (10|30|40)$ ]] ;;
    rekord.rek) [[ $(decoded record "$1/$2") =~ ^record\ (10|30|40)\ vasya$ ]] ;;
    esac
}

for file in rekord.rek vasya.dat; do
    at_start=$([[ $file == rekord.rek ]] && echo refused-at-start || echo refused-at-login)
    row "$file" fifo "$at_start"
    row "$file" directory "$at_start"
    row "$file" link_inside played-through
    row "$file" link_outside played-through
    if [[ $permissions == yes ]]; then
        row "$file" read_only save-refused
        row "$file" unreadable "$at_start"
    fi
done

# A pipe put in place of the best result while the game runs: the settlement neither waits
# on it nor writes into it, and replaces it by a plain file as any save does.
play=$(new_play_dir)
(cd "$play" && player_bytes vasya 20 >vasya.dat && empty_record >rekord.rek)
start_game "$play"
window=$(wait_window "$main_caption")
log_in "$window" vasya
rm "$play/rekord.rek" && mkfifo "$play/rekord.rek"
stake_and_throw "$window"
until_saved "$play" vasya.dat
until_saved "$play" rekord.rek
expect_no_box 1
click "$window" "${at_exit[@]}"
expect_exit 1
echo "a pipe put in mid-game: replaced by the best result, the game played on"
