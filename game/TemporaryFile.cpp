#include "game/TemporaryFile.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// mkstemp's unique tail: six letters or digits.
constexpr std::size_t kTailLength = 6;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether path still names the file open as fd.
bool StillNamed(const std::string& path, int fd) {
    struct stat named {
    }, opened{};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &opened) == 0 && SameFile(named, opened);
}

// A leftover is removed only while this game holds its lock, so that no save can be
// writing it; and only if the name still leads to the file that was locked.
void RemoveIfAbandoned(const std::string& name) {
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(name, fd))
        unlink(name.c_str());
    close(fd);
}

} // namespace

// A starting game may lock a file between its making and its locking here, take it for a
// leftover and remove it; then this save makes another.
TemporaryFile::TemporaryFile(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name.append(kTailLength, 'X');
    const std::string pattern = (dir / name).string();
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        std::string path = pattern;
        const int fd = mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0) return;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(path, fd)) {
            fd_ = fd;
            path_ = std::move(path);
        } else {
            close(fd);
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (fd_ < 0) return;
    if (!renamed_) unlink(path_.c_str());
    close(fd_);
}

int TemporaryFile::OpenForWriting() const {
    return dup(fd_);
}

bool TemporaryFile::RenameOver(const fs::path& target) {
    renamed_ = std::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
}

std::optional<std::string> TargetOfTemporary(const std::string& fileName) {
    const std::size_t size = fileName.size();
    if (size < kTailLength + 3 || fileName.front() != '.' ||
        fileName[size - kTailLength - 1] != '.')
        return std::nullopt;
    const auto tail = fileName.end() - static_cast<std::ptrdiff_t>(kTailLength);
    const auto tailChar = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (!std::all_of(tail, fileName.end(), tailChar)) return std::nullopt;
    return fileName.substr(1, size - kTailLength - 2);
}

void RemoveLeftoverTemporaries(const std::function<bool(const std::string&)>& isSaveFile) {
    std::error_code error;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto target = TargetOfTemporary(name);
        if (target && isSaveFile(*target)) RemoveIfAbandoned(name);
    }
}
