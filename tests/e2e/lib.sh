# shellcheck shell=bash
# Shared steps of the end-to-end tests, sourced by each test: a private X server, fresh play
# directories, waiting for windows and for the game to end, playing the game through X, and
# the bytes of the save files. Whatever a test starts is stopped,
# and whatever it makes is removed, when it exits.
set -euo pipefail

# A library a test preloads into the game goes before the sanitizer runtime of a sanitizer build.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

e2e_tmp=$(mktemp -d)
# What the test runs keeps its temporary files there too, so that they go with the test's
# folder: lintian, for one, leaves a file in /tmp.
export TMPDIR=$e2e_tmp
# The helpers in Python import their neighbours; no cache of them is written into the tree.
export PYTHONDONTWRITEBYTECODE=1
e2e_pids=()
game_pid=
# The start time (field 22 of /proc/PID/stat) of each process the test started, by its id:
# an id that the machine has handed on to another process since names a stranger.
declare -A e2e_started=()

# own PID: notes PID, a process the test has just started in the background, as its own while
# it runs. Only a child of this shell counts: an id that has ended already names no child here.
own() {
    local fields
    proc_fields "$1" || return 0
    [[ ${fields[1]} == "$BASHPID" ]] || return 0
    e2e_started[$1]=${fields[19]}
    e2e_pids+=("$1")
}

# adopt PID: notes PID, a process the test started through another program that told its id,
# as its own: its start time, read now, tells it from any later process under that id.
adopt() {
    local fields
    proc_fields "$1" || fail "process $1 had ended before the test could note it"
    e2e_started[$1]=${fields[19]}
    e2e_pids+=("$1")
}

# proc_fields PID: the fields of /proc/PID/stat from the state on into the array "fields" of
# the caller (fields[0] is field 3, the state; fields[1] the parent; fields[19] the start time).
proc_fields() {
    local line
    { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    read -ra fields <<<"${line##*) }"
}

# alive PID: the process the test started under PID still runs, and is not a zombie.
alive() {
    local fields
    [[ -n ${e2e_started[$1]-} ]] && proc_fields "$1" &&
        [[ ${fields[19]} == "${e2e_started[$1]}" && ${fields[0]} != [ZX] ]]
}

# signal_own SIGNAL PID: sends SIGNAL to the process the test started under that id, if it
# still runs; else fails the test, with the status it ended with (a signal from elsewhere, say).
signal_own() {
    local signal=$1 pid=$2 status=0
    [[ -n ${e2e_started[$pid]-} ]] ||
        fail "SIG$signal: process $pid is not this test's, or had ended as it started"
    python3 "$e2e_lib/signal_own.py" "$signal" "$pid:${e2e_started[$pid]}" && return
    wait "$pid" 2>/dev/null || status=$?
    ((status <= 128)) || status="$status (signal $((status - 128)))"
    fail "SIG$signal: process $pid had ended already, with status $status"
}

e2e_lib=$(dirname "${BASH_SOURCE[0]}")
# The main window's caption before a player enters, with the version the project declares
# (CMake gives it to the tests as GROKHTY_VERSION).
main_caption="Grokhty v${GROKHTY_VERSION-}"

# stop_own: sends SIGTERM to every process the test started that still runs.
stop_own() {
    local pid targets=()
    for pid in "${e2e_pids[@]}"; do
        targets+=("$pid:${e2e_started[$pid]}")
    done
    # A stopped process takes its TERM only once it is continued.
    ((${#targets[@]} == 0)) || python3 "$e2e_lib/signal_own.py" --cont TERM "${targets[@]}" || true
}

e2e_cleanup() {
    stop_own
    [[ -z ${KEEP_E2E_TMP-} ]] || cp -a "$e2e_tmp" "$KEEP_E2E_TMP.$$"
    rm -rf "$e2e_tmp"
}
trap e2e_cleanup EXIT
# A test killed outright runs no trap: its folder goes all the same.
if command -v python3 >/dev/null; then
    python3 "$e2e_lib/janitor.py" "$$" "$e2e_tmp" </dev/null >/dev/null 2>&1
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# skip WHY: ends the test as skipped (status 77), saying in one line what did not run and why;
# on stderr, which a command substitution that calls it does not take.
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# needs TOOL...: skips the test where one of the programs it runs is missing.
needs() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || skip "$tool is missing here (see tools/packages.txt)"
    done
}

# wait_for SECONDS WHAT COMMAND...: retries COMMAND until it succeeds, or fails the test.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    wait_for_quietly "$seconds" "$@" || fail "timed out waiting for $what"
}

# wait_for_quietly SECONDS COMMAND...: retries COMMAND until it succeeds; fails if it has
# not within the time.
wait_for_quietly() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# start_x: starts Xvfb on a free display (-displayfd picks one, so tests run in parallel)
# and points DISPLAY at it.
start_x() {
    needs Xvfb xdotool
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$e2e_tmp/display" >"$e2e_tmp/xvfb.log" 2>&1 &
    own "$!"
    wait_for 10 "the X server" x_ready "$!"
    DISPLAY=:$(<"$e2e_tmp/display")
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    # Qt keeps its runtime files there; the test's own directory keeps tests apart. Qt takes
    # only a folder of mode 0700, else it makes one in /tmp that outlives the test, and a test
    # may open its own directory to others.
    [[ -d $e2e_tmp/runtime ]] || mkdir -m 0700 "$e2e_tmp/runtime"
    export XDG_RUNTIME_DIR=$e2e_tmp/runtime
    # No session bus: a game would otherwise start one of its own for this display, which
    # outlives the test. A test that needs the bus starts a private one.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# start_weston SOCKET ARG...: starts Weston inside the test's X server on a socket of that name,
# with the arguments added, and gives its X window the keyboard; its pid is in $weston_pid.
start_weston() {
    local socket=$1 log=$e2e_tmp/$1.log
    shift
    needs weston
    # Weston's X11 back end takes its pointer's place only from an X Enter event. A pointer that
    # starts inside Weston's window never enters it, so Weston would keep its own at (0, 0) and
    # clamp every later move; parked outside, the first move enters where it goes.
    xdotool mousemove 1023 767
    # No on-screen keyboard pops up over the windows for the name field.
    printf '[input-method]\npath=\n' >"$e2e_tmp/weston.ini"
    weston --config="$e2e_tmp/weston.ini" --backend=x11-backend.so --socket="$socket" \
        --width=1000 --height=740 --idle-time=0 --use-pixman "$@" >"$log" 2>&1 &
    weston_pid=$!
    own "$weston_pid"
    wait_for 10 "Weston" test -S "$XDG_RUNTIME_DIR/$socket"
    # Keys go to the X window with the focus: Weston's, which passes them to its focused client.
    wait_for 10 "Weston's window" grep -q 'x11 output .* window id' "$log"
    xdotool windowfocus --sync "$(grep -ao 'x11 output .* window id [0-9]*' "$log" | grep -o '[0-9]*$')"
}

x_ready() {
    grep -qs '^[0-9]' "$e2e_tmp/display" && return
    alive "$1" || fail "Xvfb did not start: $(<"$e2e_tmp/xvfb.log")"
    return 1
}

# draw_windows PLAY DIR ENV... OPTIONS...: one run of the look check, $LOOK_CHECK, in the play
# directory PLAY into DIR, its output in DIR.log. Qt 6.4's Wayland client now and then aborts
# inside libwayland as a window goes (wl_proxy_unref's assertion), which says nothing of the
# look: that run is made once more.
draw_windows() {
    local play=$1 dir=$2
    shift 2
    local arg envs=() options=()
    for arg in "$@"; do
        if [[ $arg == --* ]]; then options+=("$arg"); else envs+=("$arg"); fi
    done
    for _ in 1 2; do
        (cd "$play" && env "${envs[@]}" "$LOOK_CHECK" "$dir" "${options[@]}") >"$dir.log" 2>&1 &&
            return
        grep -q "wl_proxy_unref: Assertion" "$dir.log" || return 1
    done
    return 1
}

# manager_runs: a window manager has taken the screen.
manager_runs() {
    needs xprop
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# framed WINDOW: a window manager has drawn its frame around WINDOW.
framed() {
    needs xprop
    ! xprop -id "$1" _NET_FRAME_EXTENTS | grep -q 'not found'
}

# client_place WINDOW: prints the left, top, width and height of WINDOW itself on the screen,
# its frame left out; xdotool counts the frame in where a window manager has reparented it.
client_place() {
    needs xwininfo
    xwininfo -id "$1" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' |
        tr '\n' ' '
}

# frame_extents WINDOW: prints the left, right, top and bottom widths of the frame a window
# manager has drawn around WINDOW, all 0 without one.
frame_extents() {
    local extents
    needs xprop
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *'not found'* ]]; then echo 0 0 0 0; else
        grep -o '[0-9, ]*$' <<<"$extents" | tr -d ,
    fi
}

# start_session_bus: a private session bus for the test's programs, a child of the test with
# its socket in the test's directory: dbus-launch's would leave its socket in /tmp.
start_session_bus() {
    needs dbus-daemon dbus-send
    local socket=$e2e_tmp/session-bus
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" \
        >>"$e2e_tmp/session-bus.log" 2>&1 &
    own "$!"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$socket
    wait_for 10 "the session bus" test -S "$socket"
}

# start_a11y_bus: a private session bus and, on it, the accessibility bus with its registry.
start_a11y_bus() {
    start_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$e2e_tmp/a11y.log" 2>&1 &
    own "$!"
    # The game and the reader each look for it once, as they start.
    wait_for 10 "the accessibility bus" a11y_bus_ready
}

a11y_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# two_layouts: a Latin and a Russian keyboard layout, as Russian players have, with Scroll
# Lock between them; the Latin one is on.
two_layouts() {
    needs setxkbmap
    setxkbmap -layout us,ru -option grp:sclk_toggle
    current_layout=latin
}

# layout latin|russian: switches the keyboard to that layout, so that xdotool finds every key
# it presses in it and need not remap a key, which a busy game could read before the new map.
layout() {
    [[ $current_layout == "$1" ]] && return
    xdotool key ISO_Next_Group
    current_layout=$1
}

# keys_to WINDOW KEY...: presses the keys once WINDOW has the keyboard, on the Latin layout
# for a shortcut, else on the Russian one.
keys_to() {
    local id=$1
    shift
    if [[ $* == *ctrl+* ]]; then
        layout latin
    else
        layout russian
    fi
    wait_for 10 "window $id to take the keys" focused "$id"
    xdotool key --delay 50 "$@"
}

# close_by_escape TITLE: Escape closes the window titled TITLE, and the main one, whose id
# the calling test keeps in $window, has the keys.
close_by_escape() {
    local id
    id=$(wait_window "$1")
    keys_to "$id" Escape
    wait_for 10 "'$1' to close" window_gone "$id"
    wait_for 10 "the main window to take the keys" focused "${window:?}"
}

# new_play_dir: makes an empty directory for the game to play in and prints its path.
new_play_dir() {
    mktemp -d "$e2e_tmp/play.XXXX"
}

# empty_record: prints the bytes of a best result nobody holds yet (money 0, empty name).
empty_record() {
    printf '\0\0\0\0\1\0\0\0\0'
}

# type_text DELAY TEXT: types TEXT, DELAY ms between keys. xdotool reads TEXT by the locale's
# characters, and a runner without a locale, as a new user may be, has no Cyrillic ones.
type_text() {
    LC_ALL=C.UTF-8 xdotool type --delay "$1" "$2"
}

# run_in DIR COMMAND...: starts COMMAND in DIR in the background as the game under test.
run_in() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >>"$e2e_tmp/game.log" 2>&1 &
    game_pid=$!
    own "$game_pid"
}

# start_game DIR: starts the game binary in DIR.
start_game() {
    run_in "$1" "$GROKHTY"
}

# expect_exit STATUS: waits for the game to end and checks its exit status.
expect_exit() {
    wait_for 20 "the game to end" game_ended
    local status=0
    wait "$game_pid" || status=$?
    [[ $status == "$1" ]] || fail "the game ended with status $status, not $1: $(<"$e2e_tmp/game.log")"
}

game_ended() {
    ! alive "$game_pid"
}

# visible_window REGEX: prints the id of a mapped window whose title matches; fails if none.
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

# game_window REGEX: like visible_window, but fails the test once the game has ended.
game_window() {
    visible_window "$1" && return
    ! game_ended || fail "the game ended without showing '$1': $(<"$e2e_tmp/game.log")"
    return 1
}

# click WINDOW X Y: a left click at (X, Y) of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# popup: prints the id of an open menu of the game: a mapped window of the game's besides
# the main one, whose id the calling test keeps in $window.
popup() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | head -n 1 |
        grep .
}

# window_gone ID: the game shows no window of that id.
window_gone() {
    ! xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$1"
}

# wait_window TITLE: waits for the game's mapped window titled exactly TITLE and prints its id.
wait_window() {
    wait_for 20 "a window titled '$1'" game_window "^$1\$" >/dev/null
    local id
    id=$(visible_window "^$1\$")
    # xdotool matches regardless of case and reads "." as any letter; the title must be exact.
    [[ $(xdotool getwindowname "$id") == "$1" ]] || fail "window $id is not titled '$1'"
    echo "$id"
}

# Playing the real game through X. Points inside the main window, measured on a screenshot:
# the client area starts below the 20-pixel menu bar.
# shellcheck disable=SC2034 # the tests that source this use them all
{
    at_game_menu=(20 10)
    at_new=(60 96)
    at_throw=(202 95)
    at_exit=(354 95)
    at_stake=(253 218)
    # The name field and «OK!» inside the name dialog; Return does not press it.
    at_dialog_field=(86 54)
    at_dialog_ok=(198 54)
}

# choose_in_game_menu WINDOW N: the N-th item of «Игра» (1 «Войти», 2 «Новый игрок»).
choose_in_game_menu() {
    click "$1" "${at_game_menu[@]}"
    local i
    for ((i = 0; i < $2; i++)); do
        xdotool key --delay 20 Down
    done
    xdotool key Return
}

# name_dialog WINDOW N NAME: opens the dialog of menu item N and enters NAME.
name_dialog() {
    local dialog
    choose_in_game_menu "$1" "$2"
    dialog=$(wait_window "$([[ $2 == 1 ]] && echo 'Вход в игру' || echo 'Регистрация нового игрока')")
    xdotool windowfocus --sync "$dialog"
    click "$dialog" "${at_dialog_field[@]}"
    type_text 10 "$3"
    click "$dialog" "${at_dialog_ok[@]}"
}

# register WINDOW NAME: registers NAME and waits until the main window says it plays.
register() {
    name_dialog "$1" 2 "$2"
    wait_window "$main_caption  -  играет   $2" >/dev/null
}

# log_in WINDOW NAME
log_in() {
    name_dialog "$1" 1 "$2"
    wait_window "$main_caption  -  играет   $2" >/dev/null
}

# stake_and_throw WINDOW
stake_and_throw() {
    click "$1" "${at_stake[@]}"
    click "$1" "${at_throw[@]}"
}

# confirm_box: waits for the game's message box and presses OK.
confirm_box() {
    local box
    box=$(wait_window 'Грохты')
    xdotool windowfocus --sync "$box" key Return
    wait_for 10 "the message box to close" box_gone "$box"
}

box_gone() {
    ! xdotool search --onlyvisible --name '^Грохты$' 2>/dev/null | grep -qx "$1"
}

# expect_no_box SECONDS: no message box comes up for that long.
expect_no_box() {
    local deadline=$((SECONDS + $1))
    while ((SECONDS < deadline)); do
        ! visible_window '^Грохты$' >/dev/null || fail "an unexpected message box came up"
        sleep 0.1
    done
}

# snapshot DIR: every file below DIR, hidden ones too, with its bytes, to compare later.
snapshot() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}

# expect_same DIR SNAPSHOT WHAT: the files below DIR are as SNAPSHOT took them; else WHAT
# changed them.
expect_same() {
    [[ $(snapshot "$1") == "$2" ]] || fail "$3 changed the files: $(cd "$1" && ls -A)"
}

# saved_since BEFORE FILE: FILE holds other bytes than BEFORE, a copy of it; fails the test
# once the game has ended.
saved_since() {
    ! game_ended || fail "the game ended during a throw"
    ! cmp -s "$1" "$2"
}

# throw_into WINDOW FILE: stakes 10 and throws, then waits until the settled throw is saved
# into the player file FILE.
throw_into() {
    cp "$2" "$e2e_tmp/before"
    stake_and_throw "$1"
    wait_for 20 "the throw to be saved into $2" saved_since "$e2e_tmp/before" "$2"
}

# focused WINDOW: WINDOW has the keyboard; fails the test once the game has ended.
focused() {
    [[ $(xdotool getwindowfocus) == "$1" ]] || { game_ended && fail "the game has ended"; }
}

# le32 N: prints N as four little-endian bytes.
le32() {
    local byte out=
    for byte in $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); do
        out+=$(printf '\\0%03o' "$byte")
    done
    printf '%b' "$out"
}

# name_field NAME: the name as both save files hold it: its length with the zero that ends
# it, as four little-endian bytes, then the name in Windows-1251 and the zero.
name_field() {
    local length
    needs iconv
    length=$(printf '%s' "$1" | iconv -f UTF-8 -t CP1251 | wc -c)
    le32 $((length + 1))
    printf '%s' "$1" | iconv -f UTF-8 -t CP1251
    printf '\0'
}

# player_bytes NAME POCKET: the bytes of NAME's player file.
player_bytes() {
    name_field "$1"
    le32 "$2"
}

# record_bytes MONEY NAME: the bytes of a best result of MONEY held by NAME.
record_bytes() {
    le32 "$1"
    name_field "$2"
}

# saved_pocket FILE NAME POCKET...: prints which of the pockets NAME's player file FILE holds,
# or fails.
saved_pocket() {
    local file=$1 name=$2 pocket
    shift 2
    for pocket; do
        cmp -s "$file" <(player_bytes "$name" "$pocket") && echo "$pocket" && return
    done
    fail "$file holds $(od -An -tx1 "$file"), not a pocket of $*"
}

# expect_files DIR NAME...: the directory holds exactly the named files.
expect_files() {
    local dir=$1 found wanted
    shift
    found=$(cd "$dir" && LC_ALL=C ls -A)
    wanted=$(printf '%s\n' "$@" | LC_ALL=C sort)
    [[ $found == "$wanted" ]] || fail "$dir holds '$found', expected '$wanted'"
}

# expect_over WINDOW MAIN: the desktop is told to keep WINDOW over the game's MAIN window.
expect_over() {
    needs xprop
    [[ $(xprop -id "$1" WM_TRANSIENT_FOR) == *"window id # $(printf '0x%x' "$2")" ]] ||
        fail "window $1 is not transient for the main window: $(xprop -id "$1" WM_TRANSIENT_FOR)"
}

# expect_game_icon WINDOW: the window's icon holds the sizes that window managers and task bars
# draw, and no larger: the 32 px picture and the desktop icon's 16, 22, 24 and 48 px.
expect_game_icon() {
    local size sizes=("32=$PICTURES_DIR/icon.xpm")
    needs xprop
    for size in 16 22 24 48; do
        sizes+=("$size=$BUILD_DIR/dist/icons/$size/ru.grokhty.Grokhty.png")
    done
    # xprop cuts a long property short unless told its length.
    xprop -len 1000000 -id "$1" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON |
        python3 "$(dirname "${BASH_SOURCE[0]}")/window_icon.py" "${sizes[@]}" ||
        fail "window $1 does not show the game's icon"
}

# wakeups PID: how many times the threads of the process have gone to sleep so far, which is
# as many times as something woke them.
wakeups() {
    awk '/^voluntary_ctxt_switches:/ {n += $2} END {print n}' /proc/"$1"/task/*/status
}

# wakeups_over SECONDS: how many times the game woke in that many seconds from now.
wakeups_over() {
    local before
    before=$(wakeups "$game_pid")
    sleep "$1"
    alive "$game_pid" || fail "the game ended while it was watched: $(<"$e2e_tmp/game.log")"
    echo $(($(wakeups "$game_pid") - before))
}
