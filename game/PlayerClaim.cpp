#include "game/PlayerClaim.h"

namespace {

// A file name that leads into another directory claims nothing.
bool PlainName(const std::string& playerFile) {
    return !playerFile.empty() && playerFile.find('/') == std::string::npos;
}

} // namespace

PlayerClaim::PlayerClaim(const std::string& playerFile)
    : lock_(PlainName(playerFile) ? LockFile(LockFileOf(playerFile)) : LockFile()) {}

std::string PlayerClaim::LockFileOf(const std::string& playerFile) {
    return LockFileName(playerFile);
}
