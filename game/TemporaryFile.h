#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The hidden file a save writes before it renames it over its target: the target's name
// with a dot before it, the game's mark and a unique tail after it
// (".rekord.rek.grokhty-tmp.a1B2c3"), a name no file of the player's has. The save holds it
// open, and locked, from the moment it exists until it is renamed or removed, so that a game
// starting meanwhile can tell a save still being written from one a killed game left. A
// file system that refuses locks gets the file unlocked.
class TemporaryFile {
public:
    // Makes the file beside target; Made() is false when none could be made.
    explicit TemporaryFile(const std::filesystem::path& target);
    // Removes the file unless it was renamed, then lets the lock go.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Made() const { return fd_ >= 0; }
    // Why none could be made: the errno of the failed step.
    int Error() const { return error_; }
    // A descriptor of its own for the writer to close; the lock stays until this object goes.
    int OpenForWriting() const;
    bool RenameOver(const std::filesystem::path& target);

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
    int error_ = 0;
};

// The target a temporary file's name belongs to, or nothing for any other name.
std::optional<std::string> TargetOfTemporary(const std::string& fileName);

// Removes from the current directory the temporary files that killed saves left beside a
// target isSaveFile accepts, and the lock files that killed games left. One that another
// running game is still writing or holding is locked, and stays; where the file system
// refuses locks, a temporary file stays unless it is this user's and no process has it open.
void RemoveLeftoverTemporaries(const std::function<bool(const std::string&)>& isSaveFile);
