"""A second local user who does all he can to get in a player's way, until killed.

Usage: stranger.py PLAY-DIR LOG. Every 20 ms he opens and locks every entry of the play
directory he can open, the directory itself included, and takes the lock again on each new
file a save renames into place; he reads /proc/net/unix and binds every abstract name he sees
there. LOG gets one line a thing he did: "locked NAME", "cannot open NAME", "saw NAME",
"bound NAME", so that the test knows he was there.
"""
import fcntl
import os
import socket
import sys
import time


def main():
    play, log_path = sys.argv[1], sys.argv[2]
    log = open(log_path, "a", buffering=1)
    said = set()
    held = {}  # (name, inode) -> descriptor
    bound = {}

    def note(line):
        if line not in said:
            said.add(line)
            log.write(line + "\n")

    while os.path.isdir(play):
        for name in ["."] + os.listdir(play):
            path = os.path.join(play, name)
            try:
                fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_NOFOLLOW)
            except OSError as error:
                note(f"cannot open {name}: {error.strerror}")
                continue
            key = (name, os.fstat(fd).st_ino)
            if key in held:
                os.close(fd)
                continue
            try:
                fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
                held[key] = fd
                note(f"locked {name}")
            except OSError:
                os.close(fd)
        with open("/proc/net/unix") as table:
            for line in table.readlines()[1:]:
                fields = line.split()
                if len(fields) < 8 or not fields[7].startswith("@"):
                    continue
                name = fields[7][1:]
                note(f"saw {name}")
                if name in bound:
                    continue
                squat = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                try:
                    squat.bind("\0" + name)
                    bound[name] = squat
                    note(f"bound {name}")
                except OSError:
                    squat.close()
        time.sleep(0.02)


main()
