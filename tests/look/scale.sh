#!/usr/bin/env bash
# scale.sh x11|wayland: every window of the game at 1.25, 1.5, 2 and 3 times is its 1× self
# magnified, away from its texts, which are drawn at the screen's resolution. On X11 Qt's scale
# factor scales it; on Wayland Weston's output scale does the whole scales and Qt's the others,
# and the game's own frame is in the picture. Prints the table of windows and scales.
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

platform=$1

# render SCALE ENV...: draws the windows plainly and with recoloured text, into SCALE/plain and
# SCALE/text, with the environment given.
render() {
    local out=$e2e_tmp/$1 run
    shift
    for run in plain text; do
        mkdir -p "$out/$run"
        local options=(--windows-only)
        [[ $run == plain ]] || options+=(--recoloured-text)
        draw_windows "$play" "$out/$run" "$@" "${options[@]}" ||
            fail "drawing at $out/$run: $(<"$out/$run.log")"
    done
}

# on_weston SCALE: Weston, at that output scale, on a socket of its own.
on_weston() {
    [[ -z ${weston_pid-} ]] || signal_own TERM "$weston_pid"
    socket=grokhty-scale-$1-$$
    start_weston "$socket" --scale="$1"
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"

if [[ $platform == x11 ]]; then
    for scale in 1 1.25 1.5 2 3; do
        render "$scale" QT_SCALE_FACTOR="$scale"
    done
else
    wayland=(QT_QPA_PLATFORM=wayland)
    on_weston 1
    for scale in 1 1.25 1.5; do
        render "$scale" "${wayland[@]}" WAYLAND_DISPLAY="$socket" QT_SCALE_FACTOR="$scale"
    done
    for scale in 2 3; do
        on_weston "$scale"
        render "$scale" "${wayland[@]}" WAYLAND_DISPLAY="$socket"
    done
fi

# Every window the game makes, as the look check names them.
windows=()
for picture in "$e2e_tmp"/1/plain/form*.png; do
    windows+=("$(basename "$picture" .png)")
done
((${#windows[@]} >= 4)) || fail "the look check drew only ${#windows[@]} windows"
differing=0
for scale in 1.25 1.5 2 3; do
    "$SCALE_COMPARE" "$scale" "$e2e_tmp"/1/{plain,text} "$e2e_tmp/$scale"/{plain,text} \
        "${windows[@]}" || differing=1
done
((differing == 0)) || fail "on $platform a scaled window is not its 1× self magnified"
