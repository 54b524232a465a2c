"""Signals processes only while they are still the ones meant, whatever ids the machine hands
out meanwhile. An id names another process once its own has ended, so each is opened as a
pidfd first, checked through /proc, and signalled through that pidfd alone: a signal through
it reaches the process checked or none.

  signal_own.py [--cont] SIGNAL PID:START...
      each process of that id that started at START (field 22 of /proc/PID/stat); with --cont
      a SIGCONT follows, since a stopped process takes its SIGTERM only once continued.
      Exits 1 where one of them was not there any more.
  signal_own.py --user NAME SIGNAL
      every process of the user NAME that runs on this machine's own root: a chroot beside it
      may run its own user under the same number.
  signal_own.py --root DIR SIGNAL
      every process whose root directory is DIR: what runs in a tree made to build or test in."""

import os
import pwd
import signal
import sys


def start_time(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rpartition(")")[2].split()[19]


def send(pid, signals, still_meant):
    """Sends signals to pid if still_meant(pid) holds of the process the pidfd opened."""
    try:
        fd = os.pidfd_open(pid)
    except ProcessLookupError:
        return False
    try:
        meant = still_meant(pid)
        # Alive now, the process opened held its id all along: what /proc told was its own.
        signal.pidfd_send_signal(fd, 0)
        if not meant:
            return False
        for number in signals:
            signal.pidfd_send_signal(fd, number)
        return True
    except (ProcessLookupError, FileNotFoundError, PermissionError):
        return False
    finally:
        os.close(fd)


def by_start_time(args, signals):
    delivered = True
    for arg in args:
        pid, start = arg.split(":")
        delivered &= send(int(pid), signals, lambda pid: start_time(pid) == start)
    return delivered


def of_user(name, signals):
    uid = pwd.getpwnam(name).pw_uid

    def theirs(pid):
        return os.stat(f"/proc/{pid}").st_uid == uid and os.readlink(f"/proc/{pid}/root") == "/"

    for entry in os.listdir("/proc"):
        if entry.isdigit():
            send(int(entry), signals, theirs)
    return True


def in_tree(root, signals):
    def inside(pid):
        return os.readlink(f"/proc/{pid}/root") == root

    for entry in os.listdir("/proc"):
        if entry.isdigit():
            send(int(entry), signals, inside)
    return True


def main():
    args = sys.argv[1:]
    if args[0] == "--user":
        return of_user(args[1], [signal.Signals["SIG" + args[2]]])
    if args[0] == "--root":
        return in_tree(args[1], [signal.Signals["SIG" + args[2]]])
    signals = []
    if args[0] == "--cont":
        signals.append(signal.SIGCONT)
        args = args[1:]
    signals.insert(0, signal.Signals["SIG" + args[0]])
    return by_start_time(args[1:], signals)


sys.exit(0 if main() else 1)
