// A test binary that stops in the middle of its one test until a signal ends it, for
// killed_test_binary.sh: it has made its play directory and a save there, and says where.
#include "tests/support/PlayDir.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

class HeldTest : public PlayDirTest {};

TEST_F(HeldTest, HoldsUntilASignalEndsIt) {
    WriteFile("vasya.dat", "held");
    std::printf("holding in %s\n", std::filesystem::current_path().c_str());
    std::fflush(stdout);
    pause();
}

} // namespace
