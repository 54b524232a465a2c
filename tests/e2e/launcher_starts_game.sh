#!/usr/bin/env bash
# The build tree's launcher seeds a new play directory with a best result the real game
# accepts, and starts the game there; where it cannot make one, or finds no home, the game
# says so in a box and ends with status 1. With "moved-install" the launcher is that of an
# installed tree moved elsewhere as a whole after the install.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

if [[ ${1-} == moved-install ]]; then
    cmake --install "$BUILD_DIR" --prefix "$e2e_tmp/installed" >/dev/null
    mv "$e2e_tmp/installed" "$e2e_tmp/moved"
    LAUNCHER=$e2e_tmp/moved/$GAMES_DIR/grokhty-launch
fi

start_x
data="$e2e_tmp/data"
run_in "$e2e_tmp" env XDG_DATA_HOME="$data" "$LAUNCHER"
window=$(wait_window "$main_caption")
"$XCLOSE" "$window"
expect_exit 0
expect_files "$data/grokhty" rekord.rek
cmp "$data/grokhty/rekord.rek" <(empty_record)

# A file where the data directory should be: no play directory, and a box instead of silence.
: >"$e2e_tmp/a-file"
run_in "$e2e_tmp" env XDG_DATA_HOME="$e2e_tmp/a-file" "$LAUNCHER"
confirm_box
expect_exit 1
[[ -f $e2e_tmp/a-file && ! -s $e2e_tmp/a-file ]] || fail "the launcher changed the file in its way"

# No home and no data directory: a box too, where the shell used to stop with status 2.
run_in "$e2e_tmp" env -u HOME -u XDG_DATA_HOME "$LAUNCHER"
confirm_box
expect_exit 1
