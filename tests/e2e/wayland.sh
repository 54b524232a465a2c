#!/usr/bin/env bash
# The game on Wayland: Weston runs in the test's X server and the game draws through Qt's
# Wayland plugin, with the protocol logged. Every window it opens is named ru.grokhty.Grokhty,
# like the desktop entry, and every one but the main window is attached to it; the keyboard,
# through Weston's window, registers, stakes, throws, meets a message box, opens the help and
# the best result and leaves with Ctrl+Q. Every window wears the game's own frame there, since
# Qt's would offer to maximize it: the pointer drags the caption, closes a window by its close
# box and minimizes the game, though never a modal window, and nothing ever asks to maximize
# a window. Under mutter, the second compositor, every dialog belongs to the main window too,
# where mutter offers xdg-dialog (mutter 48 with Qt 6.8) every modal window says so, and Alt+F3
# opens the window menu.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

log=$e2e_tmp/game.log
windows() {
    python3 "$(dirname "$0")/wayland_log.py" windows "$log"
}

# has_keys TITLE: the game's window of that title holds Weston's keyboard.
has_keys() {
    ! game_ended || fail "the game has ended: $(windows)"
    [[ $(python3 "$(dirname "$0")/wayland_log.py" focus "$log") == "$1" ]]
}

# keys_to TITLE KEY...: presses the keys once the window titled TITLE has the keyboard; keys
# in the moment after a window closes could be lost while Weston hands the keyboard back.
keys_to() {
    wait_for 10 "'$1' to take the keys" has_keys "$1"
    shift
    (($# == 0)) || xdotool key --delay 50 "$@"
}

# open_by_keys FROM TO KEY...: presses the keys in FROM until TO has the keyboard. Under load
# Weston may hand the keyboard back a moment after FROM has it, and the keys then go nowhere.
open_by_keys() {
    local from=$1 to=$2 tries
    shift 2
    for tries in 1 2 3; do
        keys_to "$from" "$@"
        wait_for_quietly 5 has_keys "$to" && return
    done
    fail "'$to' did not take the keys after $tries tries of $* in '$from'"
}

# caption: prints the left, top and width of the active window's caption on the screen.
caption() {
    import -window root -depth 8 "$e2e_tmp/shot.ppm"
    python3 "$(dirname "$0")/active_caption.py" "$e2e_tmp/shot.ppm"
}

# caption_is LEFT TOP WIDTH: the active caption is drawn there, as wide as its window less the
# frame's edges.
caption_is() {
    ! game_ended || fail "the game has ended: $(windows)"
    [[ $(caption) == "$*" ]]
}

# caption_of TITLE WIDTH: waits for the window titled TITLE to take the keys and show an active
# caption of that width, and prints where it is drawn.
caption_of() {
    wait_for 10 "'$1' to take the keys" has_keys "$1"
    wait_for 10 "'$1' to draw its caption $2 pixels wide" caption_width "$2"
    caption
}

caption_width() {
    [[ $(caption) == *" $1" ]]
}

# requested NAME: prints the title of every window the game sent the request NAME for.
requested() {
    python3 "$(dirname "$0")/wayland_log.py" requests "$log" "$1"
}

# mutter's nested window, which xdotool does not find by its name.
mutter_window() {
    xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1 }' | grep .
}

# over_main TITLE WIDTH: where the compositor hears of modal dialogs ($dialogs), the dialog
# titled TITLE, with a caption WIDTH pixels wide, is centred over the main window, whose
# caption began at $main_left and was $main_width wide.
over_main() {
    local left width
    read -r left _ width <<<"$(caption_of "$1" "$2")"
    [[ -z $dialogs ]] && return
    local off=$((2 * left + width - 2 * main_left - main_width))
    ((off >= -2 && off <= 2)) || fail "'$1' is not over the middle of the main window: $off"
}

minimized() {
    [[ $(requested set_minimized) == "$main" ]]
}

minimized_twice() {
    [[ $(requested set_minimized) == "$main"$'\n'"$main" ]]
}

# popups: prints how many popups, menus and hints, the game has opened.
popups() {
    grep -c 'get_popup(' "$log" || true
}

popups_past() {
    (($(popups) > $1))
}

# pointer_in TITLE X Y: the pointer is over the window titled TITLE, at (X, Y) of its surface.
pointer_in() {
    [[ $(python3 "$(dirname "$0")/wayland_log.py" pointer "$log") == "$1	$2 $3" ]]
}

vasya_bytes() {
    printf '\6\0\0\0Vasya\0'
    le32 "$1"
}

changed_since() {
    ! game_ended || fail "the game ended during a throw"
    ! cmp -s "$1" "$2"
}

needs mutter import
start_x
socket=grokhty-wayland-$$
start_weston "$socket"

play=$(new_play_dir)
empty_record >"$play/rekord.rek"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 start_game "$play"
main="$main_caption"
open_by_keys "$main" 'Регистрация нового игрока' ctrl+n
keys_to 'Регистрация нового игрока' V a s y a Tab space
main="$main_caption  -  играет   Vasya"
keys_to "$main"
cmp "$play/Vasya.dat" <(vasya_bytes 20) || fail "registration did not write 20"

cp "$play/Vasya.dat" "$e2e_tmp/before"
keys_to "$main" space Tab space
wait_for 20 "the throw to be saved" changed_since "$e2e_tmp/before" "$play/Vasya.dat"

# A name nobody plays under brings a message box.
open_by_keys "$main" 'Вход в игру' ctrl+o
keys_to 'Вход в игру' N o b o d y Tab space
open_by_keys Грохты "$main" space
open_by_keys "$main" Help F1
open_by_keys Help "$main" Escape
open_by_keys "$main" 'Лучший результат! :))' ctrl+h
open_by_keys 'Лучший результат! :))' "$main" Escape

# The main window's surface begins where its frame does: Qt draws no frame around it.
at=$(caption_of "$main" 414)
read -r left top width <<<"$at"
xdotool mousemove "$left" "$top"
wait_for 5 "the pointer on the caption's first pixel" pointer_in "$main" 3 3
# Dragging the caption moves the window; a double click on it changes nothing.
xdotool mousemove $((left + 100)) $((top + 9)) mousedown 1 sleep 0.2 \
    mousemove $((left + 120)) $((top + 24)) sleep 0.2 mousemove $((left + 140)) $((top + 39)) \
    sleep 0.2 mouseup 1
wait_for 5 "the main window to move" caption_is $((left + 40)) $((top + 30)) 414
xdotool mousemove $((left + 140)) $((top + 39)) click --repeat 2 --delay 80 1
# The help closes by its close box. Modal, it has no minimize box: nothing on Weston would
# bring it back, and the game would wait for it with no window holding the keys.
open_by_keys "$main" Help F1
at=$(caption_of Help 415)
read -r left top width <<<"$at"
xdotool mousemove $((left + width - 26)) $((top + 9)) click 1
keys_to Help
xdotool mousemove $((left + width - 10)) $((top + 9)) click 1
wait_for 10 "the help to close by its close box" has_keys "$main"
keys_to "$main" ctrl+q
expect_exit 1

# What the compositor was told of each window: titles, app id, parent.
id=ru.grokhty.Grokhty
wanted="$main_caption / $main	$id	-
Регистрация нового игрока	$id	$main_caption
Вход в игру	$id	$main_caption
Грохты	$id	$main_caption
Help	$id	$main_caption
Лучший результат! :))	$id	$main_caption
Help	$id	$main_caption"
[[ $(windows) == "$wanted" ]] || fail "the windows were $(windows), not $wanted"
windows
for request in set_maximized set_fullscreen; do
    [[ -z $(requested "$request") ]] ||
        fail "the game asked for $request"
done

# The minimize box hands the window to Weston to hide.
main="$main_caption"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 start_game "$play"
at=$(caption_of "$main" 414)
read -r left top width <<<"$at"
xdotool mousemove $((left + width - 26)) $((top + 9)) click 1
wait_for 5 "the game to ask to be minimized" minimized
signal_own TERM "$game_pid"
expect_exit 0

# Alt+Space and the caption's icon open the window menu. After its Move the next press drags
# the window from wherever it is pressed; its Minimize minimizes the game.
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 start_game "$play"
at=$(caption_of "$main" 414)
read -r left top width <<<"$at"
popups=$(popups)
keys_to "$main" alt+space
wait_for 5 "the window menu to open by Alt+Space" popups_past "$popups"
xdotool key --delay 100 Up Up Up Return mousemove $((left + 100)) $((top + 150)) sleep 0.2 \
    mousedown 1 sleep 0.2 mousemove $((left + 120)) $((top + 165)) sleep 0.2 \
    mousemove $((left + 140)) $((top + 180)) sleep 0.2 mouseup 1
wait_for 5 "Move in the window menu to move the window" caption_is $((left + 40)) $((top + 30)) 414
left=$((left + 40)) top=$((top + 30))
xdotool mousemove $((left + 8)) $((top + 8)) click 1
wait_for 5 "the window menu to open from the icon" popups_past $((popups + 1))
xdotool key --delay 100 Up Up Return
wait_for 5 "Minimize in the window menu to minimize the game" minimized_twice
signal_own TERM "$game_pid"
expect_exit 0

# mutter, nested in the same X server, from the same play directory.
signal_own TERM "$weston_pid"
start_session_bus
# The game's log starts anew for mutter; Weston's is kept beside it.
mv "$log" "$e2e_tmp/weston-game.log"
socket=grokhty-mutter-$$
MUTTER_DEBUG_DUMMY_MODE_SPECS=1000x740 mutter --wayland --nested --no-x11 \
    --wayland-display="$socket" >"$e2e_tmp/mutter.log" 2>&1 &
own "$!"
wait_for 10 "mutter" test -S "$XDG_RUNTIME_DIR/$socket"
wait_for 10 "mutter's window" mutter_window >/dev/null
xdotool windowfocus --sync "$(mutter_window)"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 start_game "$play"
read -r main_left _ main_width <<<"$(caption_of "$main" 414)"
# mutter 48 puts a modal dialog over the middle of its parent; mutter 43, which hears of no
# modal dialog, places it as any window.
dialogs=$(python3 "$(dirname "$0")/wayland_log.py" offers "$log" xdg_wm_dialog_v1)
open_by_keys "$main" Help F1
over_main Help 415
open_by_keys Help "$main" Escape
open_by_keys "$main" 'Лучший результат! :))' ctrl+h
over_main 'Лучший результат! :))' 334
open_by_keys 'Лучший результат! :))' "$main" Escape
open_by_keys "$main" 'Вход в игру' ctrl+o
over_main 'Вход в игру' 257
keys_to 'Вход в игру' N o b o d y Tab space
open_by_keys Грохты "$main" space
# mutter keeps Alt+Space for a window menu of its own; Alt+F3 opens the game's there. Last,
# since nested mutter 48 tells no change of the modifiers once Alt is let go in the menu, so
# later keys would all come with Alt.
popups=$(popups)
keys_to "$main" alt+F3
wait_for 5 "the window menu to open by Alt+F3 under mutter" popups_past "$popups"
signal_own TERM "$game_pid"
expect_exit 0
modal="Help
Лучший результат! :))
Вход в игру
Грохты"
wanted="$main	$id	-
$(sed "s/$/	$id	$main/" <<<"$modal")"
[[ $(windows) == "$wanted" ]] || fail "under mutter the windows were $(windows), not $wanted"
if [[ -n $dialogs ]]; then
    [[ $(requested set_modal) == "$modal" ]] ||
        fail "mutter offers xdg-dialog, but the modal windows were only $(requested set_modal)"
fi
