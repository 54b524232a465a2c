#pragma once

// Signals that reach the process meant or none: a pidfd keeps naming the process it was opened
// for, where its id may name another once it has ended. Debian 12's <sys/pidfd.h> declares the
// calls without C linkage, so they go through syscall(2).
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

inline int PidfdOpen(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

inline int PidfdSignal(int pidfd, int signal) {
    return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}
