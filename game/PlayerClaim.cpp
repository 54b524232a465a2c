#include "game/PlayerClaim.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The claim is a unix socket bound to a name in the abstract namespace: binding a name
// that a live socket holds fails, and the name is gone as soon as its last descriptor is
// closed, by the kernel, even when the process is killed. The name holds the play
// directory's device and inode, so a directory reached by two paths is one directory.
bool ClaimName(const std::string& playerFile, std::string& name) {
    struct stat dir {};
    if (stat(".", &dir) != 0) return false;
    name = "grokhty " + std::to_string(dir.st_dev) + ':' + std::to_string(dir.st_ino) + '/' +
           playerFile;
    return true;
}

} // namespace

PlayerClaim::PlayerClaim(const std::string& playerFile) {
    std::string name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of the path stays zero: that puts the name in the abstract namespace.
    if (!ClaimName(playerFile, name) || name.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        fd_ = fd;
        return;
    }
    takenElsewhere_ = errno == EADDRINUSE;
    close(fd);
}

PlayerClaim::~PlayerClaim() {
    if (fd_ >= 0) close(fd_);
}

PlayerClaim::PlayerClaim(PlayerClaim&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), takenElsewhere_(other.takenElsewhere_) {}

PlayerClaim& PlayerClaim::operator=(PlayerClaim&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        takenElsewhere_ = other.takenElsewhere_;
    }
    return *this;
}
