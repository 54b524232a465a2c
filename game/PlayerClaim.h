#pragma once

#include <string>

// One game's hold on a player of the play directory (the current directory), so that no
// other game running on this machine plays the same player at the same time: two games
// holding one pocket each would save over each other's winnings. The hold is the kernel's,
// not a file: it ends when the claim is dropped or the process ends, however it ends.
class PlayerClaim {
public:
    // Claims nobody.
    PlayerClaim() = default;
    // Claims the player whose file in the play directory is playerFile.
    explicit PlayerClaim(const std::string& playerFile);
    ~PlayerClaim();
    PlayerClaim(PlayerClaim&& other) noexcept;
    PlayerClaim& operator=(PlayerClaim&& other) noexcept;
    PlayerClaim(const PlayerClaim&) = delete;
    PlayerClaim& operator=(const PlayerClaim&) = delete;

    // Another running game holds the player. A claim the system could not make at all
    // (no socket, no directory to name) is not refused: the game then plays unguarded,
    // as it would have before claims.
    bool TakenElsewhere() const { return takenElsewhere_; }

private:
    int fd_ = -1;
    bool takenElsewhere_ = false;
};
