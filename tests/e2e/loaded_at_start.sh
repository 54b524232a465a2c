#!/usr/bin/env bash
# The game reads its pictures and its icon in the formats they are in, so that it maps no image
# format plugin of Qt's, nor the SVG library, to guess them: once its window shows, none of them
# is in its memory.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# guessers PID: the image format plugins and SVG libraries the process has mapped, one a line.
guessers() {
    grep -oE '/[^ ]*(/imageformats/[^ /]*\.so|libQt6Svg\.so)[^ ]*' "/proc/$1/maps" | sort -u || true
}

start_x
play=$(new_play_dir)
empty_record >"$play/rekord.rek"
start_game "$play"
window=$(wait_window 'Grokhty v2.0')
loaded=$(guessers "$game_pid")
[[ -z $loaded ]] || fail "the game has mapped, to guess image formats: $loaded"
"$XCLOSE" "$window"
expect_exit 0
