#include "game/AtomicFile.h"

#include "game/TemporaryFile.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game is single-threaded, so reading the umask by setting it back is safe.
mode_t PlainFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The mode the new file gets: that of the file it replaces, so a save changes no
// permission; a plain one where there was no file or no regular one. Nothing for a file
// this user may not write: writing it in place would fail, so replacing it must too.
std::optional<mode_t> ModeFor(const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return PlainFileMode();
    if (access(path.c_str(), W_OK) != 0) return std::nullopt;
    return old.st_mode & 0777;
}

// Gives the temporary file the bytes and closes it; true only if every step worked,
// so that nothing half-written is ever renamed over a save.
bool WriteAndClose(int fd, std::string_view bytes, mode_t mode) {
    std::FILE* file = fd >= 0 && fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) close(fd);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// Until the directory is on disk, a crash could still bring back the old file. Once the
// rename is done the new file is in place whole, so this is as good as it gets and its
// failure is no failed save.
void SyncDirectory(const fs::path& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    const std::optional<mode_t> mode = ModeFor(path);
    if (!mode) return false;
    TemporaryFile temp(target);
    if (!temp.Made() || !WriteAndClose(temp.OpenForWriting(), bytes, *mode) ||
        !temp.RenameOver(target))
        return false;
    SyncDirectory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}
