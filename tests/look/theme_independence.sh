#!/usr/bin/env bash
# The game's windows, an open menu, a hint and a message box come out pixel for pixel the same
# on a plain desktop, under a dark GTK theme, under a dark colour scheme with another Qt style
# and faces that change as the game runs, and under qt6ct with a dark scheme, Fusion and a
# desktop font; each run also checks that the popups' texts stand out from their backgrounds.
# On Wayland, where the game draws its own caption, the windows and boxes under qt6ct are the
# plain ones too, captions included.
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

# render NAME ENV... OPTIONS...: runs the look check into a directory named NAME.
render() {
    local out=$e2e_tmp/$1
    shift
    mkdir "$out"
    draw_windows "$play" "$out" "$@" || fail "$out: $(<"$out.log")"
}

# same_as_plain PLAIN DESKTOP...: every picture in the directory PLAIN is the same, pixel for
# pixel, in each DESKTOP's directory.
same_as_plain() {
    local plain=$e2e_tmp/$1 picture name desktop differing
    shift
    [[ -e $plain/form1.png ]] || fail "no pictures were made in $plain"
    for picture in "$plain"/*.png; do
        name=$(basename "$picture")
        for desktop; do
            differing=$(compare -metric AE "$picture" "$e2e_tmp/$desktop/$name" null: 2>&1) ||
                true
            [[ $differing == 0 ]] || fail "$name differs under $desktop in $differing pixels"
        done
    done
}

needs compare qt6ct
start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

# qt6ct reads its settings from the test's own folder: the darker scheme, Fusion, and the font
# of many a desktop.
mkdir -p "$e2e_tmp/config/qt6ct"
cat >"$e2e_tmp/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
qt6ct=(XDG_CONFIG_HOME="$e2e_tmp/config" QT_QPA_PLATFORMTHEME=qt6ct)
qt6ct_expects=(--expect-dark-desktop "--expect-desktop-font=DejaVu Sans")

render plain
render gtk_dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark --expect-dark-desktop
render dark_scheme --dark-desktop --style=windows
render qt6ct "${qt6ct[@]}" "${qt6ct_expects[@]}"
same_as_plain plain gtk_dark dark_scheme qt6ct

socket=grokhty-theme-$$
start_weston "$socket"
wayland=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket")
render wayland_plain "${wayland[@]}"
render wayland_qt6ct "${wayland[@]}" "${qt6ct[@]}" "${qt6ct_expects[@]}"
same_as_plain wayland_plain wayland_qt6ct
