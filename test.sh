#!/usr/bin/env bash
# Installs what the game and its tests need, builds both and runs every test. Every stage runs
# even after one has failed, and the end tells how each went, which tests failed, and which
# were skipped and why. GROKHTY_SKIP_STAGES names stages (suite, packages, hardening) to
# leave out, as the run on another release does with the packages it builds itself.
set -uo pipefail

cd "$(dirname "$0")"
logs=build/test-logs
stages=()
declare -A outcome

# stage NAME COMMAND...: runs COMMAND as the stage NAME, its output shown and kept in
# $logs/NAME.log, unless GROKHTY_SKIP_STAGES names it.
stage() {
    local name=$1
    shift
    stages+=("$name")
    if [[ " ${GROKHTY_SKIP_STAGES-} " == *" $name "* ]]; then
        outcome[$name]="skipped (GROKHTY_SKIP_STAGES)"
        return
    fi
    echo "=== $name"
    mkdir -p "$logs"
    if "$@" 2>&1 | tee "$logs/$name.log"; then outcome[$name]=passed; else outcome[$name]=failed; fi
}

# after_build NAME COMMAND...: a stage that runs on the build, skipped where it failed.
after_build() {
    if [[ ${outcome[build]} == passed ]]; then
        stage "$@"
    else
        stages+=("$1")
        outcome[$1]="skipped (the build failed)"
    fi
}

rm -rf "$logs"
stage deps tools/install-deps.sh run test hardening package
stage build tools/build.sh build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# A test that hangs fails after two minutes instead of holding up the run.
after_build suite ctest --test-dir build --output-on-failure --no-tests=error --timeout 120 \
    -j"$(nproc)" --label-exclude 'package|release' --output-junit "$PWD/$logs/suite.xml"
# The Debian packages, built here and in clean trees of each release, and the whole suite on
# the other release: each takes minutes and a tree of its own. Two at a time, one's downloads
# and waits leave the processors to the other's build.
after_build packages ctest --test-dir build --output-on-failure --no-tests=error \
    --label-regex 'package|release' -j2 --output-junit "$PWD/$logs/packages.xml"
stage hardening tools/hardening.sh

echo "=== summary"
status=0
for name in "${stages[@]}"; do
    printf '%-10s %s\n' "$name" "${outcome[$name]}"
    [[ ${outcome[$name]} != failed ]] || status=1
done
python3 tools/test-summary.py "$logs" hardening=build-asan/Testing/Temporary/LastTest.log
exit "$status"
