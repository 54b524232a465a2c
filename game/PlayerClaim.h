#pragma once

#include "game/LockFile.h"

#include <string>

// One game's hold on a player of the play directory (the current directory), so that no
// other game running on this machine plays the same player at the same time: two games
// holding one pocket each would save over each other's winnings. The hold is a lock on a
// file of this user's beside the player's file, which no other user may open: so only the
// player can take it, and where the file system takes «ivan» and «IVAN» for one file, they
// are one player here too. The kernel lets it go when the process ends, however it ends.
class PlayerClaim {
public:
    // Claims nobody.
    PlayerClaim() = default;
    // Claims the player whose file in the play directory is playerFile.
    explicit PlayerClaim(const std::string& playerFile);

    // Another running game holds the player.
    bool TakenElsewhere() const { return lock_.Outcome() == LockFile::State::Busy; }
    // Another user's file lies where the claim's lock file goes, and this user may not
    // remove it: the game plays unguarded, and the player should be told. Any other
    // failure to claim (a file system without locks, no room for the file) is no refusal
    // either: the game then plays unguarded, as it would without claims.
    bool BlockedByStranger() const { return lock_.Outcome() == LockFile::State::Foreign; }
    // The lock file, for telling the player where it is.
    static std::string LockFileOf(const std::string& playerFile);

private:
    LockFile lock_;
};
