#!/usr/bin/env bash
# The command line as desktop programs read it: -h/--help and -v/--version answer on the
# terminal with status 0, a word that is neither the game's nor Qt's is named on stderr with the
# usage and status 2, before any display is needed and without a window on one; a reader that
# cannot take the answer makes it fail. Without a screen the game says in one line that it needs
# a graphical session and ends with status 1, not with Qt's abort. Qt's own options still reach
# Qt: with them the game comes up on X, even where the environment names a platform that does
# not exist.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

usage="Usage: grokhty [OPTION]... [QT-OPTION]...
A dice betting game for one player, in Russian, that keeps its files in the
current directory. grokhty-launch starts it in the player's play directory:
\$XDG_DATA_HOME/grokhty, or ~/.local/share/grokhty without XDG_DATA_HOME (or
with a relative one).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
  --unusable-play-directory DIR
                 tell in a window why DIR cannot be played in, and exit 1
                 (grokhty-launch does this when it cannot make or enter DIR)

Options of the Qt toolkit, such as -platform NAME or -style NAME, are accepted."
no_session="Игре нужен графический сеанс (X11 или Wayland): запустите её с рабочего стола."

# Qt keeps its runtime files in the test's folder, not in one of its own in /tmp.
mkdir -m 0700 "$e2e_tmp/runtime"
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

# answers LABEL ENV STATUS OUT ERR ARG...: the game in an environment of nothing but ENV (a
# space-separated list of NAME=VALUE) and the runtime folder, in a play directory, given ARG...,
# ends with STATUS and prints exactly OUT and ERR.
answers() {
    local label=$1 environment=$2 status=$3 out=$4 err=$5 ended=0
    shift 5
    # shellcheck disable=SC2086 # the environment is split on purpose
    (cd "$play" && exec env -i XDG_RUNTIME_DIR="$e2e_tmp/runtime" $environment "$GROKHTY" "$@") \
        >"$e2e_tmp/out" 2>"$e2e_tmp/err" || ended=$?
    [[ $ended == "$status" ]] ||
        fail "$label ($*): status $ended, not $status: $(<"$e2e_tmp/err")"
    [[ $(<"$e2e_tmp/out") == "$out" ]] || fail "$label ($*) printed '$(<"$e2e_tmp/out")'"
    [[ $(<"$e2e_tmp/err") == "$err" ]] || fail "$label ($*) wrote '$(<"$e2e_tmp/err")' to stderr"
}

# The table: label, status, stdout, stderr, then the command line. Every row needs no display,
# and none may start the game: each runs without a screen, then on one.
rows() {
    row "version" 0 "grokhty $GROKHTY_VERSION" "" --version
    row "short version" 0 "grokhty $GROKHTY_VERSION" "" -v
    row "help" 0 "$usage" "" --help
    row "short help" 0 "$usage" "" -h
    row "help after Qt's options" 0 "$usage" "" -platform xcb --style=Fusion -reverse --help
    row "the first word decides" 0 "$usage" "" --help --bogus
    row "unknown long option" 2 "" "grokhty: unrecognized option '--bogus'
$usage" --bogus
    row "unknown short option" 2 "" "grokhty: unrecognized option '-x'
$usage" -x
    row "unknown after Qt's" 2 "" "grokhty: unrecognized option '--verbose'
$usage" -style Fusion --verbose --help
    row "an argument" 2 "" "grokhty: unexpected argument 'rekord.rek'
$usage" rekord.rek
    row "a lone dash" 2 "" "grokhty: unexpected argument '-'
$usage" -
    row "Qt's option without its value" 2 "" "grokhty: option '-platform' needs a value
$usage" -platform
    row "the launcher's without a directory" 2 "" \
        "grokhty: option '--unusable-play-directory' needs a directory
$usage" --unusable-play-directory
}

# No display at all: each row's answer comes before one is looked for.
environment=
# shellcheck disable=SC2317 # called by rows
row() {
    local label=$1
    shift
    answers "$label, without a display" "$environment" "$@"
}
rows

# Without a screen, and with one that cannot be opened, a command line that plays says so in
# one line; a value of Qt's that reads like an option of the game's is Qt's.
for environment in "" "DISPLAY=:no-such-display" "QT_QPA_PLATFORM=xcb" "DISPLAY=:no-such-display QT_QPA_PLATFORM=xcb"; do
    answers "no screen (${environment:-an empty environment})" "$environment" 1 "" "$no_session"
    answers "no screen, a title like --help" "$environment" 1 "" "$no_session" -qwindowtitle --help
done

for option in --help --version; do
    ! env -i "$GROKHTY" "$option" >/dev/full 2>/dev/null || fail "$option to a full disk succeeded"
done

start_x
# On a screen, the same answers, and a misuse shows no window: the game ends at once with 2.
environment="DISPLAY=$DISPLAY QT_QPA_PLATFORM=xcb"
# shellcheck disable=SC2317 # called by rows
row() {
    local label=$1
    shift
    answers "$label, on a display" "$environment" "$@"
}
rows

# Qt's options, one dash or two, joined to their value or not, start the game on X.
QT_QPA_PLATFORM=no-such-platform run_in "$play" "$GROKHTY" -platform xcb -display "$DISPLAY" \
    --name grokhty -style Fusion --style=Fusion -widgetcount
"$XCLOSE" "$(wait_window "$main_caption")"
expect_exit 0
