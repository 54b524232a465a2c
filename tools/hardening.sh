#!/usr/bin/env bash
# Fuzzes the two save file loaders, then builds the whole game with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test on it. Any crash, sanitizer report, leak
# in our code or failed test fails the script. FUZZ_SECONDS sets each fuzzer's time.
# Needs the packages of the hardening and test groups.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Saving and loading a few bytes a million times goes much faster in memory.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/robustness/lsan.supp:print_suppressions=0

# fuzz TARGET: runs one fuzzer from its seed corpus; new inputs go to a scratch corpus, so
# the repository's seeds stay as they are.
fuzz() {
    local target=$1
    mkdir "$work/$target"
    build-fuzz/fuzz_load_"$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$target-" "$work/$target" "$root/fuzz/corpus/$target" \
        >"$work/$target.log" 2>&1
}

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$jobs"
status=0
pids=()
for target in record player; do
    fuzz "$target" &
    pids+=("$!")
done
for i in "${!pids[@]}"; do
    target=$([[ $i == 0 ]] && echo record || echo player)
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
        echo "fuzz_load_$target: $runs executions, no failure"
    else
        echo "fuzz_load_$target FAILED:" >&2
        tail -n 40 "$work/$target.log" >&2
        status=1
    fi
done

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" \
    >/dev/null
cmake --build build-asan -j"$jobs"
# The tests of real desktop clients (label client: a screen reader, a compositor, a second user,
# another file system) check what those programs see of the game, which the sanitizers do not
# change; they run once, in the ordinary build, and so do the package and release checks,
# which build the game anew.
ctest --test-dir build-asan --output-on-failure --no-tests=error --timeout 300 -j"$jobs" \
    --label-exclude 'client|package|release' || status=1
exit "$status"
