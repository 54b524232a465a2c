#include "AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

// Gives the temporary file the bytes and closes it; true only if every step worked,
// so that nothing half-written is ever renamed over a save.
bool WriteAndClose(int fd, std::string_view bytes) {
    std::FILE* file = fchmod(fd, PlainFileMode()) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        close(fd);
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
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Hidden, and unique to this save, beside the target.
    std::string hidden = ".";
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temp = (dir / hidden).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    if (!WriteAndClose(fd, bytes) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}
