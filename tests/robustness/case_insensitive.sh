#!/usr/bin/env bash
# A play directory on a file system that takes names regardless of letter case: an exFAT
# image, attached to a loop device and mounted through FUSE, as a USB stick is. Two real
# games: while the first plays «ivan», the second is refused «IVAN», which is the same file
# there, by «Войти» and by «Новый игрок» alike; the first saves its throw into ivan.dat.
# Once the first has ended, the second enters as «IVAN» and plays ivan's pocket, and then
# as «ivan» again, which it holds already. Then the stick is mounted for all users, as a
# desktop mounts one (umask=0: every file root's, mode 0777, no mode ever changed by another
# user), and a player who is not root registers and throws there. The test needs root,
# /dev/fuse and a free loop device, and is skipped where one is missing.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=clients.sh
source "$(dirname "$0")/clients.sh"

need_root "attach a loop device and mount a file system"
[[ -c /dev/fuse ]] || skip "there is no /dev/fuse here, so no file system can be mounted through FUSE"
needs mkfs.exfat mount.exfat-fuse losetup setpriv

stick=$e2e_tmp/stick
loop=

# settled_ivan: ivan.dat holds what a throw of 10 from 20 leaves, under the stored name.
settled_ivan() {
    [[ $("$SAVECHECK" player "$stick/ivan.dat" 2>/dev/null) =~ ^player\ ivan\ (10|30|40)$ ]]
}

# The games go first, then the mount and the loop device, then the rest; whatever happens.
unmount_stick() {
    stop_own
    wait 2>/dev/null || true
    if mountpoint -q "$stick"; then
        umount "$stick" 2>/dev/null || umount -l "$stick"
    fi
    [[ -z $loop ]] || losetup -d "$loop"
    e2e_cleanup
}
trap unmount_stick EXIT

truncate -s 32M "$e2e_tmp/stick.img"
mkfs.exfat "$e2e_tmp/stick.img" >/dev/null || fail "mkfs.exfat could not make the image"
loop=$(losetup -f --show "$e2e_tmp/stick.img") || skip "no free loop device to attach the image to"
mkdir "$stick"
mount.exfat-fuse "$loop" "$stick" >/dev/null 2>&1 || skip "mount.exfat-fuse may not mount $loop here"
empty_record >"$stick/rekord.rek"
printf '\5\0\0\0ivan\0\x14\0\0\0' >"$stick/ivan.dat"
cmp -s "$stick/IVAN.dat" "$stick/ivan.dat" || fail "the mounted file system tells letter cases apart"

start_x
start_game "$stick"
first=$game_pid
window=$(wait_window "$main_caption")
first_window=$window
xdotool windowmove --sync "$window" 0 0
log_in "$window" ivan

start_game "$stick"
second=$game_pid
# The first game's caption names its player by now, so this is the second's window.
window=$(wait_window "$main_caption")
second_window=$window
xdotool windowmove --sync "$window" 500 0
for item in 1 2; do
    name_dialog "$window" "$item" IVAN
    confirm_box
    [[ $(xdotool getwindowname "$window") == "$main_caption" ]] || fail "the second game plays IVAN"
done
echo "IVAN refused by «Войти» and «Новый игрок» while ivan plays in another game"

game_pid=$first window=$first_window
stake_and_throw "$window"
wait_for 10 "the first game's throw in ivan.dat" settled_ivan
"$XCLOSE" "$window"
expect_exit 0
saved=$("$SAVECHECK" player "$stick/ivan.dat")
echo "the first game saved its throw: $saved"

game_pid=$second window=$second_window
log_in "$window" IVAN
# The window plays that file already, under whichever spelling: it is not refused itself.
log_in "$window" ivan
expect_no_box 1
"$XCLOSE" "$window"
expect_exit 0
echo "once the first game ended, the second entered as IVAN, and then as ivan"

# For all users. The player is nobody, with a home and a runtime folder of his own.
umount "$stick"
mount.exfat-fuse -o umask=0 "$loop" "$stick" >/dev/null 2>&1 ||
    fail "mount.exfat-fuse could not mount $loop for all users"
record_bytes 1000000 petya >"$stick/rekord.rek"
chmod 0711 "$e2e_tmp"
mkdir -m 0700 "$e2e_tmp/nobody"
chown 65534:65534 "$e2e_tmp/nobody"
run_in "$stick" env HOME="$e2e_tmp/nobody" XDG_RUNTIME_DIR="$e2e_tmp/nobody" \
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$GROKHTY"
window=$(wait_window "$main_caption")
[[ $(stat -c %u "/proc/$game_pid") == 65534 ]] || fail "the game does not run as nobody"
register "$window" vasya
stake_and_throw "$window"
expect_no_box 3
saved_pocket "$stick/vasya.dat" vasya 10 30 40 >/dev/null
click "$window" "${at_exit[@]}"
expect_exit 1
! compgen -G "$stick/.*.grokhty-tmp.*" >/dev/null || fail "a temporary file was left: $(ls -A "$stick")"
echo "mounted for all users, nobody registered and his throw was saved"
