// These tests save thousands of times. Each save waits for the disk, so their play
// directories go to memory where the machine has it; the saves stay the same code.
#include <cstdlib>
#include <filesystem>

namespace {

const bool kInMemory = [] {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) setenv("TMPDIR", "/dev/shm", 1);
    return true;
}();

} // namespace
