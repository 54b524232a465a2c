#pragma once

#include <fcntl.h>
#include <unistd.h>

// The descriptor the next open would get; a file left open moves it up. Inline, so that
// the fuzzers, built on their own, share it with the tests.
inline int LowestFreeFd() {
    const int fd = open("/dev/null", O_RDONLY);
    close(fd);
    return fd;
}
