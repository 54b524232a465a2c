#pragma once

#include "game/GameState.h"

#include <string>
#include <vector>

class PlayerClaim;
class TNameDialog;

// What asking for a name came to. The window draws the entered player and shows the boxes.
struct Entry {
    enum class Kind { Closed, Refused, Registered, LoggedIn };
    Kind kind = Kind::Closed;
    // The name the player entered under.
    std::string name{};
    // What the player is to hear, in order: why he was refused, or what the entry left unsaved
    // or unguarded.
    std::vector<std::string> messages{};

    bool Entered() const { return kind == Kind::Registered || kind == Kind::LoggedIn; }
};

// Both ask for a name in the dialog and enter that player into the state; playing is the window's
// claim on its player, which then passes to the one entered. Registration writes a new file under
// the name with the start money; the window then starts the new player's game.
Entry RegisterPlayer(TNameDialog& dialog, GameState& state, PlayerClaim& playing);
// Login loads that player's saved money.
Entry LogIn(TNameDialog& dialog, GameState& state, PlayerClaim& playing);
