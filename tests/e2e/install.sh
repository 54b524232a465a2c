#!/usr/bin/env bash
# An install puts the game, the launcher, the seed, the desktop entry, the metainfo, every icon
# and the man pages where the launcher, desktops and software centres look for them, and
# strips the binary when asked. Installed into ~/.local and removed by its manifest, it leaves
# the player's play directory there as it was.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

prefix="$e2e_tmp/prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" --strip >/dev/null
share=$prefix/share
id=ru.grokhty.Grokhty

[[ -x $prefix/$GAMES_DIR/grokhty ]] || fail "no game in $GAMES_DIR/"
[[ -x $prefix/$GAMES_DIR/grokhty-launch ]] || fail "no launcher in $GAMES_DIR/"
cmp "$prefix/$GAMEDATA_DIR/rekord.rek" "$DIST_DIR/rekord.rek"
cmp "$share/applications/$id.desktop" "$DIST_DIR/$id.desktop"
cmp "$share/metainfo/$id.metainfo.xml" "$DIST_DIR/$id.metainfo.xml"
cmp "$share/icons/hicolor/scalable/apps/$id.svg" "$DIST_DIR/icons/grokhty.svg"
for page in grokhty grokhty-launch; do
    cmp "$share/man/man6/$page.6" "$DIST_DIR/man/$page.6"
done

# png_size FILE: prints a PNG's width and height, read from its header.
png_size() {
    [[ $(head -c 8 "$1" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$1 is no PNG"
    od -An -tu4 --endian=big -j16 -N8 "$1" | xargs
}
for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $icon ]] || fail "no $size px icon"
    [[ $(png_size "$icon") == "$size $size" ]] || fail "$icon is $(png_size "$icon") px"
done

# has_symbols FILE: the ELF file still has its symbol table. grep reads to the end, so that
# readelf never dies of a closed pipe, which pipefail would count as a failure.
has_symbols() {
    readelf --sections --wide "$1" | grep -E '\] \.symtab +SYMTAB' >/dev/null
}
has_symbols "$GROKHTY" || fail "the built game has no symbols to strip"
! has_symbols "$prefix/$GAMES_DIR/grokhty" || fail "the installed game is not stripped"

# Into a home's ~/.local, where the launcher's play directory is too, and out again.
home=$e2e_tmp/home
mkdir -p "$home/.local/share/grokhty"
printf '\x64\0\0\0\4\0\0\0\xce\xeb\xff\0' >"$home/.local/share/grokhty/rekord.rek"
cp "$home/.local/share/grokhty/rekord.rek" "$e2e_tmp/best"
cmake --install "$BUILD_DIR" --prefix "$home/.local" >/dev/null
cmp "$home/.local/share/grokhty/rekord.rek" "$e2e_tmp/best" ||
    fail "the install replaced the player's best result"
xargs -d '\n' rm -f -- <"$BUILD_DIR/install_manifest.txt"
cmp "$home/.local/share/grokhty/rekord.rek" "$e2e_tmp/best" ||
    fail "removing the install took the player's best result"
[[ -z $(find "$home" -type f ! -path "$home/.local/share/grokhty/*") ]] ||
    fail "the manifest left files behind: $(find "$home" -type f)"
