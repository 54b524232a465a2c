#!/usr/bin/env bash
# The game's windows, an open menu, a hint and a message box come out pixel for pixel the same
# on a plain desktop, under a dark GTK theme, under a dark colour scheme with another Qt style
# and faces that change as the game runs, and under qt6ct, KDE Plasma's theme plugin and the
# desktop portal's, each with a dark scheme and a desktop font of its own settings; each run
# also checks that the popups' texts stand out from their backgrounds. On Wayland, where the
# game draws its own caption, the windows and boxes under those plugins are the plain ones too,
# captions included. A plugin that is not installed here has its runs skipped, and said so.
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

needs compare qt6ct dbus-daemon dbus-send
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
# qt6ct before 0.10 sets its font again once the message loop runs, over the game's; later
# ones give it to Qt at start only.
qt6ct_version=$(dpkg-query -W -f='${Version}' qt6ct 2>/dev/null || true)
if [[ -n $qt6ct_version ]] && dpkg --compare-versions "$qt6ct_version" lt 0.10; then
    qt6ct_expects+=(--expect-font-set-again)
fi

# KDE's settings, which Plasma's plugin reads, and the portal's plugin through the desktop's
# own theme: Breeze Dark's main colours, Fusion and the same desktop font.
cat >"$e2e_tmp/config/kdeglobals" <<CONF
[General]
font=DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1
menuFont=DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1
toolBarFont=DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1
smallestReadableFont=DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1

[KDE]
widgetStyle=Fusion

[WM]
activeFont=DejaVu Sans,11,-1,5,700,0,0,0,0,0,0,0,0,0,0,1

[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=20,22,24
ForegroundNormal=252,252,252

[Colors:Button]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252
CONF
# A session bus of the test's own that starts no service: on it the desktop tells Plasma's
# plugin that its colours and style have changed, and nothing of a desktop starts for the game.
cat >"$e2e_tmp/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$e2e_tmp/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# Plasma's plugin is asked for by name alone: without KDE_SESSION_VERSION, Qt's own KDE theme,
# which reads the same settings, cannot stand in for it.
kde=(XDG_CONFIG_HOME="$e2e_tmp/config" QT_QPA_PLATFORMTHEME=kde
    DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_tmp/bus")
# What KDE's settings say to every program once its colour scheme and widget style are chosen;
# said again until the game's theme, which listens only once its message loop runs, has heard.
kde_change=(--expect-look-set-again "--desktop-change=while sleep 0.2; do
    for change in 0 2; do
        dbus-send --session --type=signal /KGlobalSettings \
            org.kde.KGlobalSettings.notifyChange int32:\$change int32:0 || exit
    done
done")
# The portal's plugin takes the palette and fonts from the desktop's theme, KDE's here.
portal=(XDG_CONFIG_HOME="$e2e_tmp/config" QT_QPA_PLATFORMTHEME=xdgdesktopportal
    XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 QT_LOGGING_RULES=qt.qpa.theme=true)
kde_expects=(--expect-dark-desktop "--expect-desktop-font=DejaVu Sans")

# theme_plugin FILE: Qt's plugin folder has the platform theme plugin FILE.
theme_plugin() {
    command -v qtpaths6 >/dev/null && [[ -e $(qtpaths6 --plugin-dir)/platformthemes/$1 ]]
}

# themed_rows PREFIX ENV...: the runs under Plasma's and the portal's plugins, for those
# installed here, into directories named PREFIX and the plugin; their names go into "themed".
themed_rows() {
    local prefix=$1
    shift
    themed=()
    if theme_plugin KDEPlasmaPlatformTheme6.so; then
        render "${prefix}kde" "$@" "${kde[@]}" "${kde_expects[@]}" "${kde_change[@]}"
        themed+=("${prefix}kde")
    else
        echo "SKIP ${prefix}kde: KDE Plasma's Qt 6 theme plugin is not installed here"
    fi
    if theme_plugin libqxdgdesktopportal.so; then
        render "${prefix}portal" "$@" "${portal[@]}" "${kde_expects[@]}"
        # For a plugin it cannot load, Qt would fall back on its own KDE theme.
        grep -q 'created platform theme "xdgdesktopportal"' "$e2e_tmp/${prefix}portal.log" ||
            fail "the portal's plugin was not the theme: $(<"$e2e_tmp/${prefix}portal.log")"
        themed+=("${prefix}portal")
    else
        echo "SKIP ${prefix}portal: the desktop portal's Qt 6 theme plugin is not installed here"
    fi
}

render plain
render gtk_dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark --expect-dark-desktop
render dark_scheme --dark-desktop --style=windows
render qt6ct "${qt6ct[@]}" "${qt6ct_expects[@]}"
if theme_plugin KDEPlasmaPlatformTheme6.so; then
    dbus-daemon --config-file="$e2e_tmp/bus.conf" --nofork --nopidfile >"$e2e_tmp/bus.log" 2>&1 &
    own "$!"
    wait_for 10 "the session bus" test -S "$e2e_tmp/bus"
fi
themed_rows ""
same_as_plain plain gtk_dark dark_scheme qt6ct "${themed[@]}"

socket=grokhty-theme-$$
start_weston "$socket"
wayland=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket")
render wayland_plain "${wayland[@]}"
render wayland_qt6ct "${wayland[@]}" "${qt6ct[@]}" "${qt6ct_expects[@]}"
themed_rows wayland_ "${wayland[@]}"
same_as_plain wayland_plain wayland_qt6ct "${themed[@]}"
