/*
 * Points XDG_RUNTIME_DIR at a fresh folder, or unsets it, while an object lives. The old value is
 * read before it is changed, so nested objects have to go in reverse order.
 */
#include "tests/support/RuntimeDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Current() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    // Unset and empty stay apart, so that either can be restored.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

RuntimeDir::RuntimeDir() : RuntimeDir(fs::current_path()) {}

RuntimeDir::RuntimeDir(const fs::path& parent) : before_(Current()) {
    std::string dir = (parent / "run.XXXXXX").string();
    if (!mkdtemp(dir.data())) throw std::runtime_error("no runtime directory");
    path_ = dir;
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

RuntimeDir::RuntimeDir(NoneTag) : before_(Current()) {
    unsetenv("XDG_RUNTIME_DIR");
}

RuntimeDir RuntimeDir::Without() {
    return RuntimeDir(NoneTag{});
}

RuntimeDir::~RuntimeDir() {
    if (before_)
        setenv("XDG_RUNTIME_DIR", before_->c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // An empty path_ means that no folder was made.
    if (!path_.empty()) fs::remove_all(path_, ignored);
}
