#!/usr/bin/env bash
# An install puts the game, the launcher, the seed, the desktop entry and the icon where the
# launcher and desktops look for them.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

prefix="$e2e_tmp/prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null

[[ -x $prefix/bin/grokhty ]] || fail "no game in bin/"
[[ -x $prefix/bin/grokhty-launch ]] || fail "no launcher in bin/"
cmp "$prefix/bin/grokhty-launch" "$DIST_DIR/grokhty-launch"
cmp "$prefix/share/grokhty/rekord.rek" "$DIST_DIR/rekord.rek"
cmp "$prefix/share/applications/grokhty.desktop" "$DIST_DIR/grokhty.desktop"
cmp "$prefix/share/icons/hicolor/32x32/apps/grokhty.xpm" "$PICTURES_DIR/icon.xpm"
