#!/usr/bin/env bash
# A test binary killed in the middle of a test, as ctest kills one that runs out of time, leaves
# none of its temporary files behind: not in its temporary folder, nor in memory, where the
# binaries that save thousands of times keep theirs.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# killed BINARY PLACE: starts BINARY, kills it once its test holds, and checks that the folder
# of its temporary files, in PLACE, goes.
killed() {
    local binary=$1 place=$2 pid play folder status=0
    "$binary" >"$e2e_tmp/held.out" 2>&1 &
    pid=$!
    own "$pid"
    wait_for 30 "$binary to hold in its test" grep -q '^holding in ' "$e2e_tmp/held.out"
    play=$(sed -n 's/^holding in //p' "$e2e_tmp/held.out")
    folder=${play%/*}
    [[ $folder == "$place"/grokhty-tests.* && -f $play/vasya.dat ]] ||
        fail "$binary holds in $play, not in a folder of its own in $place"
    signal_own KILL "$pid"
    wait "$pid" || status=$?
    ((status == 128 + 9)) || fail "$binary ended with status $status, not by its SIGKILL"
    wait_for 10 "$folder to go after $binary was killed" test ! -e "$folder"
    rm "$e2e_tmp/held.out"
}

killed "$HELD_TEST" "$e2e_tmp"
# Nothing else of the binary's is left where the test keeps its temporary files.
leftovers=$(find "$e2e_tmp" -mindepth 1)
[[ -z $leftovers ]] || fail "left behind: $leftovers"
# Where the machine has no memory folder, that binary keeps them with the others.
memory=/dev/shm
[[ -d $memory ]] || memory=$e2e_tmp
killed "$HELD_TEST_IN_MEMORY" "$memory"
