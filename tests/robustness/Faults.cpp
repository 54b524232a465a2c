#include "tests/robustness/Faults.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Fault {
    std::string call;
    std::vector<int> nths;
    int error = 0;
    int seen = 0;
    bool fired = false;
    int renames = 0; // since the last fsync of the play directory
    int syncedRenames = 0;
};

Fault& Armed() {
    static Fault fault;
    return fault;
}

int ErrnoNamed(const char* name) {
    for (const auto& [known, value] : {std::pair{"ENOSPC", ENOSPC},
                                       {"EIO", EIO},
                                       {"EROFS", EROFS},
                                       {"ENOLCK", ENOLCK},
                                       {"EOPNOTSUPP", EOPNOTSUPP},
                                       {"EPERM", EPERM}})
        if (std::strcmp(name, known) == 0) return value;
    return EIO;
}

std::vector<int> Counts(const char* list) {
    std::vector<int> counts;
    std::istringstream in(list);
    for (std::string count; std::getline(in, count, ',');)
        counts.push_back(std::atoi(count.c_str()));
    return counts;
}

// A save slowed down this much gives a kill a fair chance to land in the middle of it.
std::chrono::milliseconds Delay(const char* variable) {
    const char* delay = std::getenv(variable);
    return std::chrono::milliseconds(delay ? std::atoi(delay) : 0);
}

// The game preloaded with this library takes its fault from the environment.
__attribute__((constructor)) void ArmFromEnvironment() {
    const char* call = std::getenv("FAULT_CALL");
    const char* nth = std::getenv("FAULT_NTH");
    const char* error = std::getenv("FAULT_ERRNO");
    if (call && nth) Armed() = Fault{call, Counts(nth), ErrnoNamed(error ? error : "EIO")};
}

bool InPlayDir(const fs::path& path) {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    const fs::path full = fs::weakly_canonical(path, error);
    return !error && full.parent_path() == here;
}

fs::path OpenPath(int fd) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
}

bool WritesPlayFile(int fd) {
    return fd >= 0 && (fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY && InPlayDir(OpenPath(fd));
}

// Told by its inode, as a file system asked for a lock would, not by /proc, which a test
// may hide from the game.
bool NamedInPlayDir(int fd) {
    struct stat open = {};
    std::error_code error;
    if (fd < 0 || fstat(fd, &open) != 0) return false;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat named = {};
        if (lstat(entry->path().c_str(), &named) == 0 && named.st_dev == open.st_dev &&
            named.st_ino == open.st_ino)
            return true;
    }
    return false;
}

bool IsPlayDir(int fd) {
    std::error_code error;
    return OpenPath(fd) == fs::current_path(error);
}

// Counts a call of this kind on a play directory file; true for the one that fails.
// Whether the call is on such a file is asked only while this kind is armed, so that
// everything else the process writes passes at full speed.
template <class OnPlayFile> bool Fails(const char* call, OnPlayFile onPlayFile) {
    Fault& fault = Armed();
    if (fault.call != call || !onPlayFile()) return false;
    ++fault.seen;
    if (fault.nths != std::vector{kEveryCall} &&
        std::find(fault.nths.begin(), fault.nths.end(), fault.seen) == fault.nths.end())
        return false;
    fault.fired = true;
    errno = fault.error;
    return true;
}

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void ArmFault(const std::string& call, int nth, int error) {
    Armed() = Fault{call, {nth}, error};
}

void DisarmFault() {
    Armed() = Fault{};
}

bool FaultFired() {
    return Armed().fired;
}

int SyncedRenames() {
    return Armed().syncedRenames;
}

extern "C" {

std::size_t fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* file) {
    static auto* real = Real<decltype(fwrite)>("fwrite");
    if (Fails("fwrite", [file] { return WritesPlayFile(fileno(file)); })) return 0;
    return real(data, size, count, file);
}

int fflush(std::FILE* file) {
    static auto* real = Real<decltype(fflush)>("fflush");
    if (file && Fails("fflush", [file] { return WritesPlayFile(fileno(file)); })) return EOF;
    return real(file);
}

int fsync(int fd) {
    static auto* real = Real<decltype(fsync)>("fsync");
    static const auto delay = Delay("FAULT_SYNC_DELAY_MS");
    if (delay.count() > 0 && WritesPlayFile(fd)) std::this_thread::sleep_for(delay);
    if (Fails("fsync", [fd] { return WritesPlayFile(fd); })) return -1;
    const int synced = real(fd);
    if (synced == 0 && IsPlayDir(fd)) Armed().syncedRenames += std::exchange(Armed().renames, 0);
    return synced;
}

// The file is closed all the same, as a failed close leaves it closed.
int fclose(std::FILE* file) {
    static auto* real = Real<decltype(fclose)>("fclose");
    const bool fails = Fails("fclose", [file] { return WritesPlayFile(fileno(file)); });
    const int error = errno;
    const int closed = real(file);
    if (!fails) return closed;
    errno = error;
    return EOF;
}

int rename(const char* from, const char* to) {
    static auto* real = Real<decltype(rename)>("rename");
    static const auto delay = Delay("FAULT_RENAME_DELAY_MS");
    if (delay.count() > 0 && (InPlayDir(from) || InPlayDir(to))) std::this_thread::sleep_for(delay);
    if (Fails("rename", [from, to] { return InPlayDir(from) || InPlayDir(to); })) return -1;
    const int renamed = real(from, to);
    if (renamed == 0 && InPlayDir(to)) ++Armed().renames;
    return renamed;
}

int fchmod(int fd, mode_t mode) {
    static auto* real = Real<decltype(fchmod)>("fchmod");
    if (Fails("fchmod", [fd] { return WritesPlayFile(fd); })) return -1;
    return real(fd, mode);
}

int flock(int fd, int operation) {
    static auto* real = Real<decltype(flock)>("flock");
    if (Fails("flock", [fd] { return NamedInPlayDir(fd); })) return -1;
    return real(fd, operation);
}
}
