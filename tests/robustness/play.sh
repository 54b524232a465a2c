# shellcheck shell=bash
# Playing the real game through X, for the robustness scripts; sourced after lib.sh.
# Points inside the main window, measured on a screenshot: the client area starts below
# the 20-pixel menu bar.
# shellcheck disable=SC2034 # the scripts that source this use them all
at_game_menu=(20 10)
at_throw=(202 95)
at_exit=(354 95)
at_stake=(253 218)
# The name field and «OK!» inside the name dialog; Return does not press it.
at_dialog_field=(86 54)
at_dialog_ok=(198 54)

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
    xdotool type --delay 10 "$3"
    click "$dialog" "${at_dialog_ok[@]}"
}

# register WINDOW NAME: registers NAME and waits until the main window says it plays.
register() {
    name_dialog "$1" 2 "$2"
    wait_window "Grokhty v2.0  -  играет   $2" >/dev/null
}

# log_in WINDOW NAME
log_in() {
    name_dialog "$1" 1 "$2"
    wait_window "Grokhty v2.0  -  играет   $2" >/dev/null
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

# A throw the clock pins: logged in from a pocket of 20, 10 staked on it come back as a pair.
# shellcheck disable=SC2034
winning_clock=1766059200

# need_root WHAT: the test needs root for WHAT, and fails (it does not skip) without it.
need_root() {
    [[ $(id -u) == 0 ]] || fail "this test runs as root, to $1; it is $(id -un) here"
}

# as_stranger COMMAND...: runs COMMAND as a second local user, nobody, with no groups.
as_stranger() {
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
}

# player_file POCKET: vasya's file with POCKET.
player_file() {
    printf '\6\0\0\0vasya\0'
    le32 "$1"
}

# holds DIR FILE WHAT: FILE in DIR holds WHAT as savecheck prints it.
holds() {
    [[ $("$SAVECHECK" "${3%% *}" "$1/$2" 2>/dev/null) == "$3" ]]
}
