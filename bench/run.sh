#!/usr/bin/env bash
# The start-up and footprint benchmark: builds the game and its probes in build-bench/, then
# runs the game and a bare Qt window of the same size in turn under Xvfb and prints their
# medians side by side, also into README.md between the bench markers. It reports; it never
# fails on a figure. BENCH_RUNS sets the number of measured runs: 7, fewer only for a quick look;
# BENCH_IDLE_RUNS the minutes both are left alone side by side: 3.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

bench=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench")
build=$root/build-bench
runs=${BENCH_RUNS:-7}
idle_runs=${BENCH_IDLE_RUNS:-3}

echo "Building in $build ..." >&2
cmake -S "$bench" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
probes=$build
export GROKHTY=$build/game/grokhty
# The captions the sessions wait for name the version, which the project declares once.
GROKHTY_VERSION=$(sed -n 's/^project(grokhty VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
export GROKHTY_VERSION

# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
source "$bench/sessions.sh"
source "$bench/report.sh"

# The raw figures stay for a look after the run.
data=$build/figures
rm -rf "$data"
mkdir "$data"
run=0

# record NAME WHO VALUE: keeps a figure, except from the warm-up run.
record() {
    ((run > 0)) || return 0
    echo "$3" >>"$data/$1.$2"
}

start_x
for ((run = 0; run <= runs; ++run)); do
    echo "Run $run of $runs$( ((run > 0)) || echo " (warm-up)")" >&2
    game_session
    floor_session
    frame_session
done
for ((run = 1; run <= idle_runs; ++run)); do
    echo "Idle minute $run of $idle_runs" >&2
    idle_session
done
"$probes/savebench" "$(new_play_dir)" 1000 >"$data/saves"

figures=$(table "$runs" "$idle_runs")
echo "$figures"
if ! into_readme "$root/README.md" "$figures"; then
    echo "README.md has no '<!-- bench:start -->' / '<!-- bench:end -->' lines;" \
        "the table above was not written into it." >&2
fi
