#pragma once

#include <array>
#include <cstdint>
#include <string>

// Money is whole units; the save files hold it as unsigned 32-bit.
using Money = std::uint32_t;

// The one record of the running game. It lives as long as the process and is never
// reset between players; each field starts as a fresh process has it.
struct GameState {
    Money pocket = 0;
    Money bank = 0;
    std::array<std::int32_t, 3> dice{0, 0, 0};
    bool rolling = false;
    std::int32_t rollTicks = 0;
    std::string playerName; // UTF-8, as typed or as stored in the player file
    std::string playerFile; // UTF-8 file name in the play directory: typed name + ".dat"
    std::string recordName; // UTF-8
    Money recordMoney = 0;
    // The best result in memory is higher than any this game has saved: a save failed or
    // waited on another game's, and the next settlement or the end of the game tries again.
    bool recordUnsaved = false;
    // The pocket in memory is not in the player's file: its save failed, and the next
    // settlement or the end of the game tries again.
    bool playerUnsaved = false;
    // Where no lock keeps a second window off the player: the bytes of his file as this game
    // last read or wrote it, so that no save replaces another window's throws. Empty where a
    // lock guards him.
    std::string playerFileSeen{};

    // Field by field, every field: a field added above is compared without a word more.
    bool operator==(const GameState&) const = default;
};
