#include "game/PlayerClaim.h"

#include "game/ListedName.h"

namespace {

// A file name that leads into another directory claims nothing.
bool PlainName(const std::string& playerFile) {
    return !playerFile.empty() && playerFile.find('/') == std::string::npos;
}

} // namespace

PlayerClaim::PlayerClaim(const std::string& playerFile)
    : lock_(PlainName(playerFile) ? SaveLock(playerFile) : SaveLock()) {}

// Named after the player's file as the directory lists it, so that every spelling the file
// system takes for that file claims the same player.
std::string PlayerClaim::LockFileOf(const std::string& playerFile) {
    return LockFileName(ListedName(playerFile));
}
