#!/usr/bin/env bash
# tools/screenshot.sh [DIR]: writes docs/screenshot.png, the main window with its caption as a
# new player first sees it, from the game built in DIR (build/, where ./test.sh builds, unless
# given; ./play.sh builds into build-play/). Builds nothing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" test screenshot
export GROKHTY="$root/${1:-build}/grokhty"
GROKHTY_VERSION=$("$GROKHTY" --version | cut -d' ' -f2)
export GROKHTY_VERSION
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

start_x
# A window manager draws the caption, so the picture looks like a desktop window.
openbox >"$e2e_tmp/openbox.log" 2>&1 &
own "$!"
wait_for 10 "the window manager" wm_ready

play=$(new_play_dir)
cp "$root/dist/rekord.rek" "$play/"
start_game "$play"
window=$(wait_window "$main_caption")
# Give the frame and the game's pictures time to be drawn.
sleep 1
import -window "$window" -frame "png:$root/docs/screenshot.png.tmp"
mv "$root/docs/screenshot.png.tmp" "$root/docs/screenshot.png"
