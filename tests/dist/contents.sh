#!/usr/bin/env bash
# Checks the Debian packages that tools/package.sh built in the directory given: the game's
# package holds everything a desktop and a software centre need, its debug symbols are in
# the detached package, lintian finds nothing to warn about and the metadata validates.
# shellcheck source=../e2e/lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"

dir=${1:?usage: contents.sh DIRECTORY-OF-THE-DEB-FILES}
deb=$(echo "$dir"/grokhty_*_amd64.deb)
dbgsym=$(echo "$dir"/grokhty-dbgsym_*_amd64.deb)
needs dpkg-deb lintian desktop-file-validate appstreamcli
[[ -e $deb ]] || skip "package_build made no package in $dir (it was skipped)"

id=ru.grokhty.Grokhty
wanted=(
    usr/games/grokhty
    usr/games/grokhty-launch
    usr/share/games/grokhty/rekord.rek
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man6/grokhty.6.gz
    usr/share/man/man6/grokhty-launch.6.gz
    usr/share/doc/grokhty/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    wanted+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$e2e_tmp/contents"
for path in "${wanted[@]}"; do
    grep -qx "$path" "$e2e_tmp/contents" || fail "$deb has no $path"
done

# The game's build ID names the file of its symbols in the debug package.
dpkg-deb --extract "$deb" "$e2e_tmp/root"
build_id=$(readelf --notes "$e2e_tmp/root/usr/games/grokhty" | awk '/Build ID/ { print $3 }')
[[ -n $build_id ]] || fail "the game has no build ID"
dpkg-deb --contents "$dbgsym" >"$e2e_tmp/debug"
grep -q "/usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug$" "$e2e_tmp/debug" ||
    fail "$dbgsym holds no symbols for the game's build $build_id"

# The package draws with fonts it names, beside the libraries dh_shlibdeps found.
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *fonts-* ]] || fail "Depends: $depends"

lintian --fail-on error,warning --display-info --pedantic "$dir"/grokhty_*_amd64.changes
"$(dirname "$0")/appstream.sh" validate-tree "$e2e_tmp/root"
desktop-file-validate "$e2e_tmp/root/usr/share/applications/$id.desktop"
echo "The packages in $dir hold what they should."
