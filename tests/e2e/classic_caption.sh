#!/usr/bin/env bash
# The icon in the caption the game draws itself on Wayland is the one icewm's classic theme, win95,
# draws on X11 from the window's 16-pixel icon: wherever that picture is opaque, both captions
# hold the same pixels. Through its transparent ones each caption shows its own colour.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

theme_name=win95/default.theme
theme=/usr/share/icewm/themes/$theme_name
icon=$BUILD_DIR/dist/icons/16/ru.grokhty.Grokhty.png
# The game's frame: a 3-pixel edge, then the icon 2 pixels in and 1 down in the caption.
own_icon_at=+5+4

# icewm_icon_at ID: prints where icewm's caption of window ID shows its icon, as +X+Y. The frame
# is as wide all round as at its sides, and the caption, as high as the theme says, runs inside
# it right above the window; at its left end the menu button, a square as high as the caption,
# holds the icon in its middle.
icewm_icon_at() {
    local x y left top inset=$(((caption_height - 16) / 2))
    read -r x y _ <<<"$(client_place "$1")"
    read -r left _ top _ <<<"$(frame_extents "$1")"
    ((top == left + caption_height)) || fail "icewm's frame is $left pixels at the side and" \
        "$top on top: no $caption_height-pixel caption"
    echo "+$((x + inset))+$((y - caption_height + inset))"
}

# differing A B: prints how many pixels where the icon is opaque differ between the cuts A and B.
differing() {
    local cut
    for cut in "$1" "$2"; do
        convert "$cut" -alpha off "$e2e_tmp/opaque.png" -compose multiply -composite \
            "PNG24:$cut.masked.png"
    done
    compare -metric AE "$1.masked.png" "$2.masked.png" null: 2>&1 || true
}

# same_as_own AT: a grab of the screen shows the game's own icon at AT.
same_as_own() {
    import -window root "$e2e_tmp/screen.png"
    convert "$e2e_tmp/screen.png" -crop "16x16$1" +repage "$e2e_tmp/icewm.png"
    [[ $(differing "$e2e_tmp/icewm.png" "$e2e_tmp/wayland.png") == 0 ]]
}

caption_height=$(sed -n 's/^TitleBarHeight=//p' "$theme" 2>/dev/null) || true
[[ $caption_height =~ ^[0-9]+$ ]] || fail "icewm's theme $theme gives no caption height"
convert "$icon" -alpha extract -fill black +opaque white "$e2e_tmp/opaque.png"
opaque=$(convert "$e2e_tmp/opaque.png" -format '%[fx:int(mean*w*h+0.5)]' info:)
((opaque > 0)) || fail "the 16-pixel icon $icon has no opaque pixel to compare"

needs icewm import convert compare
start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

# The game's own frame, drawn on Weston at 1×; Weston goes before icewm comes.
mkdir "$e2e_tmp/wayland"
socket=grokhty-caption-$$
start_weston "$socket"
draw_windows "$play" "$e2e_tmp/wayland" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    --windows-only || fail "drawing the windows on Weston: $(<"$e2e_tmp/wayland.log")"
signal_own TERM "$weston_pid"
convert "$e2e_tmp/wayland/form1.png" -crop "16x16$own_icon_at" +repage "$e2e_tmp/wayland.png"

mkdir "$e2e_tmp/icewm-config"
echo "Theme=\"$theme_name\"" >"$e2e_tmp/icewm-config/theme"
# No taskbar: nothing of icewm's own opens besides the frames.
echo 'ShowTaskBar=0' >"$e2e_tmp/icewm-config/preferences"
ICEWM_PRIVCFG=$e2e_tmp/icewm-config icewm >"$e2e_tmp/icewm.log" 2>&1 &
own "$!"
wait_for 10 "icewm" manager_runs

start_game "$play"
window=$(wait_window "$main_caption")
wait_for 10 "a frame around the main window" framed "$window"
at=$(icewm_icon_at "$window")
# icewm paints the caption once it has read the icon; until then the cut is caught again.
wait_for_quietly 10 same_as_own "$at" ||
    fail "$(differing "$e2e_tmp/icewm.png" "$e2e_tmp/wayland.png") of the icon's $opaque opaque" \
        "pixels differ between icewm's caption at $at ($e2e_tmp/icewm.png) and the game's own" \
        "($e2e_tmp/wayland.png)"
signal_own TERM "$game_pid"
expect_exit 0
