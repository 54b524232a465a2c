#pragma once

#include <filesystem>
#include <optional>
#include <string>

// While it lives, the game's tests see a runtime directory ($XDG_RUNTIME_DIR) of their own:
// a fresh folder that only this user may enter, at an absolute path below the current
// directory; or, made with Without(), none at all, whatever the test was started with. The
// value from before comes back when it goes.
class RuntimeDir {
public:
    RuntimeDir();
    // The same, in parent.
    explicit RuntimeDir(const std::filesystem::path& parent);
    static RuntimeDir Without();
    ~RuntimeDir();
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

    // The folder, or empty for none.
    const std::string& Path() const { return path_; }

private:
    struct NoneTag {};
    explicit RuntimeDir(NoneTag);

    std::optional<std::string> before_;
    std::string path_;
};
