/*
 * Tells whether this process may do what a test case needs, words the reason when it may not, and
 * can turn the process into the stranger.
 */
#include "tests/support/Privilege.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The set comes in 32-bit words: CAP_LINUX_IMMUTABLE, number 9, is bit 9 of sets[0]. A failed call
// counts as not having the power.
bool Capable(unsigned capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capget, &header, sets) == 0 &&
           (sets[capability / 32].effective & (1u << capability % 32)) != 0;
}

} // namespace

bool May(RootOnly what) {
    switch (what) {
    case RootOnly::Nothing:
        return true;
    case RootOnly::Stranger:
        return Capable(CAP_CHOWN) && Capable(CAP_SETGID) && Capable(CAP_SETUID);
    case RootOnly::ImmutableFlag:
        return Capable(CAP_LINUX_IMMUTABLE);
    }
    return false;
}

std::string WithoutRoot(RootOnly what) {
    switch (what) {
    case RootOnly::Stranger:
        return "only root may make a file another user's, or become him";
    case RootOnly::ImmutableFlag:
        return "only root may lock a file against changes (chattr +i)";
    case RootOnly::Nothing:
        break;
    }
    return {};
}

void SkipRow(const std::string& row, RootOnly what) {
    GTEST_SKIP() << row << ": " << WithoutRoot(what);
}

bool BecomeStranger() {
    // The user id goes last: once it is given up, the other two calls would be refused.
    return setgroups(0, nullptr) == 0 && setgid(kStranger) == 0 && setuid(kStranger) == 0;
}
