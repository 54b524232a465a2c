#!/usr/bin/env bash
# The build tree's launcher seeds a new play directory with a best result the real game
# accepts, and starts the game there.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

start_x
data="$e2e_tmp/data"
run_in "$e2e_tmp" env XDG_DATA_HOME="$data" "$LAUNCHER"
window=$(wait_window 'Grokhty v2.0')
"$XCLOSE" "$window"
expect_exit 0
expect_files "$data/grokhty" rekord.rek
cmp "$data/grokhty/rekord.rek" <(empty_record)
