#!/usr/bin/env bash
# A few script tests and the game's rules again as a plain user, nobody, from an environment
# as bare as a new login's: no locale, a home and a temporary folder of his own, Debian's Python
# first on the path, nothing of root's, and the umask of a user with a group of his own, 002.
# The suite runs as root in CI, where a locale is always set; for a new user without one, every
# test that waited for a Russian title once timed out, and with that umask the rules' tests
# made play directories his group could write.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
# shellcheck source=../robustness/clients.sh
source "$(dirname "$0")/../robustness/clients.sh"

scripts=(start_without_record register_and_play keyboard)

need_root "run script tests again as the user nobody"
needs setpriv
id nobody >/dev/null 2>&1 || skip "there is no user nobody to run the scripts as"

chmod 0711 "$e2e_tmp"
home=$e2e_tmp/home
install -d -o 65534 -g 65534 -m 0700 "$home" "$home/tmp"
# What ctest gives the scripts, by name, and the bare rest of a login's environment.
kept=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" USER=nobody
    LOGNAME=nobody)
IFS=, read -ra names <<<"${SCRIPT_ENV_NAMES:?names the variables to hand on}"
for name in "${names[@]}"; do
    kept+=("$name=${!name-}")
done
# A sanitizer build's options go on too, its leak suppressions for Qt's own among them.
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -z ${!name-} ]] || kept+=("$name=${!name}")
done

as_stranger test -r "$e2e_lib/lib.sh" -a -x "$GROKHTY" -a -x "$GAME_RULES_TEST" ||
    skip "nobody cannot read the tests or run the game where this tree is"

# as_nobody NAME COMMAND...: runs COMMAND as nobody, its output in NAME.log; skips the test
# where it skipped, and fails it where it failed.
as_nobody() {
    local name=$1 status=0
    shift
    as_stranger env -i "${kept[@]}" sh -c 'umask 002 && exec "$@"' sh "$@" \
        >"$e2e_tmp/$name.log" 2>&1 || status=$?
    ((status != 77)) || skip "$name as nobody: $(grep -h '^SKIP' "$e2e_tmp/$name.log")"
    ((status == 0)) || fail "$name as nobody ended with status $status: $(tail -n 5 "$e2e_tmp/$name.log")"
    echo "$name passed as nobody"
}

for script in "${scripts[@]}"; do
    as_nobody "$script" bash "$e2e_lib/$script.sh"
done
as_nobody game_rules_test "$GAME_RULES_TEST"
