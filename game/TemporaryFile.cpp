#include "game/TemporaryFile.h"

#include "game/FileInUse.h"
#include "game/LockFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What marks the game's own temporary files, before mkstemp's tail of six letters or digits.
constexpr std::string_view kMark = ".grokhty-tmp.";
constexpr std::size_t kTailLength = 6;

// No save is writing the open file: this game holds its lock, or, where the file system
// keeps no locks, it is this user's and no process of his has it open. When that cannot
// be told, a save may be writing it.
bool Abandoned(int fd, const struct stat& opened) {
    if (LockWithoutWaiting(fd) == 0) return true;
    return LocksRefused(errno) && opened.st_uid == geteuid() && InUseElsewhere(fd) == false;
}

// A leftover is removed only once no save can be writing it, and only if the name still
// leads to the file that was looked at.
void RemoveIfAbandoned(const std::string& name) {
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened = {};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && Abandoned(fd, opened) &&
        StillNamed(name, fd))
        unlink(name.c_str());
    close(fd);
}

// Locks the file just made at path: 0 once it is this save's, EAGAIN when another game
// took it for a leftover meanwhile, or the errno of a lock that failed. A file this save
// does not keep goes, unless another game has removed it already.
int Claim(const std::string& path, int fd) {
    const int locked = LockWithoutWaiting(fd) == 0 ? 0 : errno;
    const bool named = StillNamed(path, fd);
    if ((locked == 0 || LocksRefused(locked)) && named) return 0;
    if (named) unlink(path.c_str());
    return (locked == 0 || locked == EWOULDBLOCK) ? EAGAIN : locked;
}

// A lock file as a game makes it: empty, and this user's. A file of the player's own that
// happens to end like one, with something in it, is his.
bool EmptyFileOfOurs(const std::string& name) {
    struct stat found = {};
    return lstat(name.c_str(), &found) == 0 && S_ISREG(found.st_mode) && found.st_size == 0 &&
           found.st_uid == geteuid();
}

// The pattern mkstemp fills in: ".<target>.grokhty-tmp.XXXXXX" beside the target.
std::string PatternFor(const fs::path& target) {
    std::string name(1, '.');
    name.append(target.filename().string()).append(kMark).append(kTailLength, 'X');
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return (dir / name).string();
}

} // namespace

// A starting game may lock a file between its making and its locking here, take it for a
// leftover and remove it; then this save makes another.
TemporaryFile::TemporaryFile(const fs::path& target) {
    const std::string pattern = PatternFor(target);
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string path = pattern;
        const int fd = mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0) {
            error_ = errno;
            return;
        }
        error_ = Claim(path, fd);
        if (error_ == 0) {
            fd_ = fd;
            path_ = std::move(path);
            return;
        }
        close(fd);
        if (error_ != EAGAIN) return;
    }
}

TemporaryFile::~TemporaryFile() {
    if (fd_ < 0) return;
    if (!renamed_) unlink(path_.c_str());
    close(fd_);
}

int TemporaryFile::OpenForWriting() const {
    return fcntl(fd_, F_DUPFD_CLOEXEC, 0);
}

bool TemporaryFile::RenameOver(const fs::path& target) {
    renamed_ = std::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
}

std::optional<std::string> TargetOfTemporary(const std::string& fileName) {
    const std::size_t size = fileName.size();
    const std::size_t markAt = size - std::min(size, kTailLength + kMark.size());
    if (markAt < 2 || fileName.front() != '.' || fileName.compare(markAt, kMark.size(), kMark) != 0)
        return std::nullopt;
    const auto tailChar = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (!std::all_of(fileName.end() - kTailLength, fileName.end(), tailChar)) return std::nullopt;
    return fileName.substr(1, markAt - 1);
}

void RemoveLeftoverTemporaries(const std::function<bool(const std::string&)>& isSaveFile) {
    std::error_code error;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto target = TargetOfTemporary(name);
        if (target && isSaveFile(*target))
            RemoveIfAbandoned(name);
        else if (IsLockFileName(name) && EmptyFileOfOurs(name))
            // Taken, it is let go at once, and goes with its lock.
            LockFile{name};
    }
}
