#include "game/AtomicFile.h"

#include "game/TemporaryFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// As many links in a row as the kernel itself follows.
constexpr int kMostLinks = 40;

// The game is single-threaded, so reading the umask by setting it back is safe.
mode_t PlainFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a save of path replaces: path itself, or where its links lead. Only links this
// user made are followed; one of another user's is refused, as the kernel refuses to
// follow it in a shared directory. A link that leads nowhere leads to a new file there.
std::optional<fs::path> Resolve(fs::path path, int& error) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat found = {};
        if (lstat(path.c_str(), &found) != 0) {
            if (errno == ENOENT) return path;
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(found.st_mode)) return path;
        if (found.st_uid != geteuid()) {
            error = EACCES;
            return std::nullopt;
        }
        std::error_code failed;
        const fs::path next = fs::read_symlink(path, failed);
        if (failed) {
            error = failed.value();
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = ELOOP;
    return std::nullopt;
}

// The mode the new file gets: that of the file it replaces, so a save changes no
// permission; a plain one where there was no file or no regular one. Nothing for a file
// this user may not write: writing it in place would fail, so replacing it must too.
std::optional<mode_t> ModeFor(const fs::path& path, int& error) {
    struct stat old = {};
    if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return PlainFileMode();
    if (access(path.c_str(), W_OK) != 0) {
        error = errno;
        return std::nullopt;
    }
    return old.st_mode & 0777;
}

// A file system that keeps no modes (FAT, exFAT) refuses to set one: with EPERM where it
// shows every file as another user's, or EOPNOTSUPP. The file is still the one this save
// made and holds open for writing, so it keeps the private mode it was made with.
bool GiveMode(int fd, mode_t mode) {
    return fchmod(fd, mode) == 0 || errno == EPERM || errno == EOPNOTSUPP;
}

// Gives the temporary file the bytes and closes it; 0 only if every step worked, so that
// nothing half-written is ever renamed over a save.
int WriteAndClose(int fd, std::string_view bytes, mode_t mode) {
    if (fd < 0) return errno;
    std::FILE* file = GiveMode(fd, mode) ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        const int error = errno;
        close(fd);
        return error;
    }
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    int error = written ? 0 : (errno != 0 ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    return error;
}

// Until the directory is on disk, a crash could still bring back the old file. Once the
// rename is done the new file is in place whole, so this is as good as it gets and its
// failure is no failed save.
void SyncDirectory(const fs::path& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

SaveOutcome ReplaceFile(const std::string& path, std::string_view bytes) {
    SaveOutcome outcome;
    const std::optional<fs::path> target = Resolve(path, outcome.error);
    if (!target) return outcome;
    const std::optional<mode_t> mode = ModeFor(*target, outcome.error);
    if (!mode) return outcome;
    TemporaryFile temp(*target);
    if (!temp.Made()) return {temp.Error()};
    if (const int error = WriteAndClose(temp.OpenForWriting(), bytes, *mode)) return {error};
    if (!temp.RenameOver(*target)) return {errno};
    SyncDirectory(target->has_parent_path() ? target->parent_path() : fs::path("."));
    return outcome;
}

std::string SaveTargetOf(const std::string& path) {
    int error = 0;
    return Resolve(path, error).value_or(fs::path(path)).string();
}
