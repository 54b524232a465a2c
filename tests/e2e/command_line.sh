#!/usr/bin/env bash
# --help and --version answer on the terminal and end with status 0 with no display at all;
# a reader that cannot take the answer makes it fail. Qt's own options still reach Qt: with
# -platform xcb the game comes up on X even where the environment names a platform that does
# not exist.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# answers OPTION EXPECTED: the game, with an empty environment, prints EXPECTED for OPTION.
answers() {
    local status=0
    env -i "$GROKHTY" "$1" >"$e2e_tmp/out" 2>"$e2e_tmp/err" || status=$?
    [[ $status == 0 ]] || fail "$1 ended with status $status: $(<"$e2e_tmp/err")"
    [[ ! -s $e2e_tmp/err ]] || fail "$1 wrote to stderr: $(<"$e2e_tmp/err")"
    [[ $(<"$e2e_tmp/out") == "$2" ]] || fail "$1 printed '$(<"$e2e_tmp/out")', not '$2'"
}

answers --version "grokhty $GROKHTY_VERSION"
answers --help "Usage: grokhty [QT-OPTION]...
A dice betting game for one player, in Russian. It plays in the current directory;
grokhty-launch starts it in the player's own play directory.

  --help     show this help and exit
  --version  show the version and exit
  --unusable-play-directory DIR
             tell in a window why DIR cannot be played in, and exit 1
             (grokhty-launch does this when it cannot make or enter DIR)

Options of the Qt toolkit, such as -platform NAME or -style NAME, are accepted."
for option in --help --version; do
    ! env -i "$GROKHTY" "$option" >/dev/full 2>/dev/null || fail "$option to a full disk succeeded"
done

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
QT_QPA_PLATFORM=no-such-platform run_in "$play" "$GROKHTY" -platform xcb -style Fusion
"$XCLOSE" "$(wait_window "$main_caption")"
expect_exit 0
