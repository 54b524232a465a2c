#pragma once

#include "game/SaveLock.h"

#include <string>

// One game's hold on a player of the play directory (the current directory), so that no
// other game running on this machine plays the same player at the same time: two games
// holding one pocket each would save over each other's winnings. The hold is the lock of the
// player's file that only this user can make or hold (SaveLock): so only the player can take
// it, whatever a stranger puts in its way, and where the file system takes «ivan» and «IVAN»
// for one file, they are one player here too. The kernel lets it go when the process ends,
// however it ends.
class PlayerClaim {
public:
    // Claims nobody.
    PlayerClaim() = default;
    // Claims the player whose file in the play directory is playerFile.
    explicit PlayerClaim(const std::string& playerFile);

    // Another running game holds the player.
    bool TakenElsewhere() const { return lock_.Outcome() == SaveLock::State::Busy; }
    // No lock can keep a second window off the player here (Lock() says why): the game plays
    // all the same, and the player should be told. That is no refusal.
    bool Unguarded() const { return lock_.Outcome() == SaveLock::State::Unguarded; }
    const SaveLock& Lock() const { return lock_; }
    // The lock file beside the player's file, for telling the player where it is; one for
    // every spelling of the player the file system takes for one.
    static std::string LockFileOf(const std::string& playerFile);

private:
    SaveLock lock_;
};
