#pragma once

#include <string>
#include <sys/types.h>

// The other user of the tests: nobody, who owns no one's files.
inline constexpr uid_t kStranger = 65534;

// What some cases need to set up and only root may do. Debian's build daemons run the tests
// as a plain user: there a case that needs it is skipped, and in a table only its rows.
enum class RootOnly {
    Nothing,
    Stranger,      // making a file the stranger's, and becoming him
    ImmutableFlag, // locking a file against changes, as chattr +i does
};

// Asked of the kernel rather than read off the user id: root in a container may lack a
// power, and a plain user may hold one.
bool May(RootOnly what);
// Why a case that needs what is skipped, on one line.
std::string WithoutRoot(RootOnly what);
// Leaves out a row of a table for want of what; the test shows as skipped, naming the row,
// unless another of its rows fails.
void SkipRow(const std::string& row, RootOnly what);
// Makes this process the stranger, with none of this user's groups; false where it may not.
bool BecomeStranger();
