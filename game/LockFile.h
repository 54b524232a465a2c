#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Calls call again for as long as a signal interrupts it (-1 with EINTR), so that no lock
// is ever taken for granted because a signal came in the middle; gives its last result.
int RetryInterrupted(const std::function<int()>& call);
// An exclusive flock on fd, taken at once or not at all: 0, or -1 with errno EWOULDBLOCK
// when another open file holds it, or another errno.
int LockWithoutWaiting(int fd);
// Whether a failed lock's errno says that the file system keeps no locks at all (NFS
// without its lock daemon, some FUSE ones): there a lock guards nothing.
bool LocksRefused(int error);
// Whether path still names the file open as fd: not removed or replaced since it was opened.
bool StillNamed(const std::string& path, int fd);

// The hidden file beside target that games lock to hold it: ".Вася.dat.grokhty-lock", in
// target's own directory.
std::string LockFileName(const std::string& target);
// Whether fileName is such a lock file.
bool IsLockFileName(const std::string& fileName);
// Whether only this user may make or remove files in the directory: his own, and no one
// else may write it. A lock file there is one no stranger can put in the way.
bool OnlyMineToWrite(const std::string& directory);
// The folder for the locks of this user alone: "grokhty" in his runtime directory
// ($XDG_RUNTIME_DIR, which must be his own, no link, mode 0700), made there if need be and
// checked as strictly. Nothing where there is no such directory.
std::optional<std::string> PrivateLockDirectory();
// The name there of the lock on a file: the device and inode of the directory that holds it
// and the file's name, escaped, so that every path to one file names one lock, and no name
// leads out of the folder.
std::string PrivateLockName(dev_t device, ino_t directory, const std::string& fileName);
// Removes from that folder the lock files that killed games left; one a running game holds
// stays.
void RemoveLeftoverPrivateLocks();
// The processes that hold a flock on the file of that device and inode, read from the
// kernel's list of locks (the text of /proc/locks); none that only wait for one.
std::vector<pid_t> FlockHolders(std::istream& locks, dev_t device, ino_t inode);
// The owner of a running process, or nothing when this user cannot see it.
using ProcessOwner = std::function<std::optional<uid_t>(pid_t)>;
// Reads it off the process's entry in /proc.
std::optional<uid_t> OwnerOfProcess(pid_t pid);

// A kernel lock on a lock file of the play directory, taken without waiting. The file is
// this user's own and only he may open it, so no other user can hold it; the kernel lets
// it go when the process ends, however it ends. A lock let go in order takes its file
// along, and a lock file that a killed game left is taken over by the next one.
class LockFile {
public:
    enum class State {
        None,    // nothing tried
        Held,    // this lock file is held here
        Busy,    // a running game holds it
        Foreign, // something this user does not own lies under its name and stays, or
                 // another user's process holds it
        Failed,  // the system could not make or lock the file (errno in Error())
    };

    LockFile() = default;
    // ownerOf tells whose process holds the lock when it is busy.
    explicit LockFile(std::string path, const ProcessOwner& ownerOf = OwnerOfProcess);
    ~LockFile();
    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    State Outcome() const { return state_; }
    int Error() const { return error_; }

private:
    State TryOnce(const ProcessOwner& ownerOf);
    void Release();

    std::string path_;
    int fd_ = -1;
    State state_ = State::None;
    int error_ = 0;
};
