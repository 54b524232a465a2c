#!/usr/bin/env bash
# Whatever locale the player's environment names, the game's titles are its Russian words in
# both of the window's title properties: the legacy one, which older window managers and
# xdotool read, and the UTF-8 one. Without a record the game shows its box titled «Грохты».
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
needs xprop

# label, then the locale variables the game starts with; the others are unset.
locales=(
    "no-locale-set"
    "all-C LC_ALL=C"
    "lang-POSIX LANG=POSIX"
    "characters-C LC_CTYPE=C LANG=C.UTF-8"
    "lang-UTF-8 LANG=C.UTF-8"
)

# title_property WINDOW PROPERTY: prints the text of the property as xprop reads it.
title_property() {
    LC_ALL=C.UTF-8 xprop -id "$1" "$2" | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'
}

start_x
for row in "${locales[@]}"; do
    read -r label settings <<<"$row"
    # shellcheck disable=SC2086 # each setting is a word of its own
    run_in "$(new_play_dir)" env -u LC_ALL -u LC_CTYPE -u LANG -u LANGUAGE $settings "$GROKHTY"
    box=$(wait_window 'Грохты') || fail "$label: no window found by the title «Грохты»"
    for property in WM_NAME _NET_WM_NAME; do
        title=$(title_property "$box" "$property")
        [[ $title == 'Грохты' ]] || fail "$label: $property reads '$title'"
    done
    xdotool windowfocus --sync "$box" key Return
    expect_exit 1
done
