#include "game/LockFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kLockMark = ".grokhty-lock";

// Never follows a link, never waits on a pipe, never makes a terminal the game's own.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A game that finds a lock file taken over or let go meanwhile looks again; a few looks
// settle any race between games starting together.
constexpr int kAttempts = 3;

bool OwnLockFile(const struct stat& found) {
    return S_ISREG(found.st_mode) && found.st_uid == geteuid();
}

// Whether the holder of a lock on the open file is seen to be another user's process. A file
// system that shows every file as this user's (exFAT, or FAT, mounted for all users) lets
// anyone lock a lock file left behind, and that is no game of this player's. Only a holder
// whose owner can be seen counts; a process this user may not see is taken for a game.
bool HeldByAnotherUser(int fd, const ProcessOwner& ownerOf) {
    struct stat opened = {};
    std::ifstream locks("/proc/locks");
    if (fstat(fd, &opened) != 0) return false;
    for (const pid_t pid : FlockHolders(locks, opened.st_dev, opened.st_ino)) {
        const std::optional<uid_t> owner = ownerOf(pid);
        if (owner && *owner != geteuid()) return true;
    }
    return false;
}

} // namespace

std::vector<pid_t> FlockHolders(std::istream& locks, dev_t device, ino_t inode) {
    std::vector<pid_t> holders;
    // "1: FLOCK  ADVISORY  WRITE 1234 00:2d:5678 0 EOF"; one waiting has "->" before FLOCK.
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, access, where;
        long pid = 0;
        if (!(fields >> number >> kind >> advisory >> access >> pid >> where) || kind != "FLOCK" ||
            pid <= 0)
            continue;
        unsigned major = 0, minor = 0;
        unsigned long held = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%lu", &major, &minor, &held) == 3 && held == inode &&
            makedev(major, minor) == device)
            holders.push_back(static_cast<pid_t>(pid));
    }
    return holders;
}

std::optional<uid_t> OwnerOfProcess(pid_t pid) {
    struct stat process = {};
    if (stat(("/proc/" + std::to_string(pid)).c_str(), &process) != 0) return std::nullopt;
    return process.st_uid;
}

int RetryInterrupted(const std::function<int()>& call) {
    int result = 0;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

int LockWithoutWaiting(int fd) {
    return RetryInterrupted([fd] { return flock(fd, LOCK_EX | LOCK_NB); });
}

bool LocksRefused(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

bool StillNamed(const std::string& path, int fd) {
    struct stat named = {}, opened = {};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

std::string LockFileName(const std::string& target) {
    const std::filesystem::path path(target);
    std::string name(1, '.');
    name.append(path.filename().string()).append(kLockMark);
    return (path.parent_path() / name).string();
}

bool OnlyMineToWrite(const std::string& directory) {
    struct stat found = {};
    return lstat(directory.c_str(), &found) == 0 && S_ISDIR(found.st_mode) &&
           found.st_uid == geteuid() && (found.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> PrivateLockDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat found = {};
    // As XDG's base directory rules require of it, or it is none.
    if (!runtime || *runtime != '/' || lstat(runtime, &found) != 0 || !S_ISDIR(found.st_mode) ||
        found.st_uid != geteuid() || (found.st_mode & 07777) != 0700)
        return std::nullopt;
    const std::string dir = std::string(runtime) + "/grokhty";
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!OnlyMineToWrite(dir)) return std::nullopt;
    return dir;
}

std::string PrivateLockName(dev_t device, ino_t directory, const std::string& fileName) {
    std::string name = std::to_string(device) + '-' + std::to_string(directory) + '-';
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char byte : fileName) {
        const auto c = static_cast<unsigned char>(byte);
        // By hand, as a locale would count other letters in.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_' || c == '-') {
            name.push_back(static_cast<char>(c));
        } else {
            name.push_back('%');
            name.push_back(kHex[c >> 4]);
            name.push_back(kHex[c & 0xF]);
        }
    }
    return name + ".lock";
}

void RemoveLeftoverPrivateLocks() {
    const std::optional<std::string> folder = PrivateLockDirectory();
    if (!folder) return;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(*folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ".lock")
            // Taken, it is let go at once, and goes with its lock.
            LockFile{entry->path().string()};
}

bool IsLockFileName(const std::string& fileName) {
    return fileName.size() > kLockMark.size() + 1 && fileName.front() == '.' &&
           fileName.ends_with(kLockMark);
}

LockFile::LockFile(std::string path, const ProcessOwner& ownerOf) : path_(std::move(path)) {
    for (int attempt = 0; attempt < kAttempts && state_ == State::None; ++attempt)
        state_ = TryOnce(ownerOf);
    if (state_ == State::None) {
        state_ = State::Failed;
        error_ = EAGAIN;
    }
}

// Another user's file under the name, or a link, a directory or a pipe, is no lock of
// this user's: it is removed where the directory lets this user remove it, and otherwise
// left, and no lock is taken.
LockFile::State LockFile::TryOnce(const ProcessOwner& ownerOf) {
    const int fd = open(path_.c_str(), kOpenFlags, 0600);
    struct stat found = {};
    if (fd < 0 || fstat(fd, &found) != 0) {
        error_ = errno;
        if (fd >= 0) close(fd);
        if (lstat(path_.c_str(), &found) != 0 || OwnLockFile(found)) return State::Failed;
    }
    if (!OwnLockFile(found)) {
        if (fd >= 0) close(fd);
        error_ = EEXIST;
        return unlink(path_.c_str()) == 0 ? State::None : State::Foreign;
    }
    if (LockWithoutWaiting(fd) != 0) {
        error_ = errno;
        const bool stranger = error_ == EWOULDBLOCK && HeldByAnotherUser(fd, ownerOf);
        // Where no game can hold a lock, none holds this file either: it goes, not to be
        // left behind.
        if (LocksRefused(error_) && StillNamed(path_, fd)) unlink(path_.c_str());
        close(fd);
        if (stranger) return State::Foreign;
        return error_ == EWOULDBLOCK ? State::Busy : State::Failed;
    }
    // A game that let the lock go meanwhile removed the file.
    if (!StillNamed(path_, fd)) {
        close(fd);
        return State::None;
    }
    fd_ = fd;
    error_ = 0;
    return State::Held;
}

LockFile::~LockFile() {
    Release();
}

LockFile::LockFile(LockFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::None)), error_(other.error_) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::None);
        error_ = other.error_;
    }
    return *this;
}

// The file goes while it is still locked, so that a game that opened it meanwhile finds
// its name gone once it has the lock, and makes a new one.
void LockFile::Release() {
    if (fd_ < 0) return;
    if (StillNamed(path_, fd_)) unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}
