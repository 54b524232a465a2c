#include "game/FileInUse.h"

#include <charconv>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A process's or a descriptor's number, from its entry's name; nothing for any other entry.
std::optional<long> Number(const fs::path& entry) {
    const std::string name = entry.filename().string();
    long number = 0;
    const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (failed != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return number;
}

struct Scan {
    bool sawItself = false;
    bool elsewhere = false;
};

// Looks through one process's descriptors. One that has ended meanwhile, or that this user
// may not read, has none to show.
void ScanProcess(const fs::path& process, long pid, int fd, const struct stat& file, Scan& scan) {
    std::error_code error;
    for (fs::directory_iterator link(process / "fd", error), end; !error && link != end;
         link.increment(error)) {
        struct stat open = {};
        if (stat(link->path().c_str(), &open) != 0 || !SameFile(open, file)) continue;
        if (pid == getpid() && Number(link->path()) == fd)
            scan.sawItself = true;
        else
            scan.elsewhere = true;
    }
}

} // namespace

std::optional<bool> InUseElsewhere(int fd, const fs::path& proc) {
    struct stat file = {};
    if (fstat(fd, &file) != 0) return std::nullopt;
    Scan scan;
    std::error_code error;
    for (fs::directory_iterator process(proc, error), end; !error && process != end;
         process.increment(error)) {
        if (const auto pid = Number(process->path()))
            ScanProcess(process->path(), *pid, fd, file, scan);
        if (scan.elsewhere) return true;
    }
    if (error || !scan.sawItself) return std::nullopt;
    return false;
}
