#!/usr/bin/env bash
# The game's windows, an open menu, a hint and a message box come out pixel for pixel the same
# on a plain desktop, under a dark GTK theme, and under a dark colour scheme with another Qt
# style; each run also checks that the popups' texts stand out from their backgrounds.
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# render NAME COMMAND...: runs the look check into a directory named NAME.
render() {
    local out=$e2e_tmp/$1
    shift
    mkdir "$out"
    (cd "$play" && "$@" "$out") >"$out.log" 2>&1 || fail "$out: $(<"$out.log")"
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

render plain "$LOOK_CHECK"
render gtk_dark env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$LOOK_CHECK" --expect-dark-desktop
render dark_scheme "$LOOK_CHECK" --dark-desktop -style windows

for picture in "$e2e_tmp"/plain/*.png; do
    name=$(basename "$picture")
    for desktop in gtk_dark dark_scheme; do
        differing=$(compare -metric AE "$picture" "$e2e_tmp/$desktop/$name" null: 2>&1) || true
        [[ $differing == 0 ]] || fail "$name differs under $desktop in $differing pixels"
    done
done
[[ -e $e2e_tmp/plain/form1.png ]] || fail "no pictures were made"
