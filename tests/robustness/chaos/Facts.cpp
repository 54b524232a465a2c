/*
 * Prints and flushes each fact as one stamped line, and escapes backslashes as well as line
 * breaks, so a real line break stays distinct from a typed backslash and n.
 */
#include "tests/robustness/chaos/Facts.h"

#include <cstdio>
#include <ctime>

void Fact(const std::string& what) {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long stamp = now.tv_sec * 1000000000LL + now.tv_nsec;
    std::printf("%lld %s\n", stamp, what.c_str());
    std::fflush(stdout);
}

std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\\')
            line += "\\\\";
        else if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}
