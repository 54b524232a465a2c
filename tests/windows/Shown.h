#pragma once

#include <array>
#include <string>
#include <vector>

class TImage;
class TMemo;
struct GameForms;

// Which picture slots (1-10, as held by the main window's dieFace1-mushroomGape) the target
// shows in the region whose top-left corner is (x, y); two equal pictures would both match.
std::vector<int> SlotsShownAt(const GameForms& forms, const TImage& target, int x = 0, int y = 0);

// The memo's lines as it shows them.
std::vector<std::string> MemoLines(const TMemo& memo);

// The enabled states of the four game buttons: «Новая», «Бросок», «Ставка + 10», «Всё».
using GameButtons = std::array<bool, 4>;
GameButtons GameButtonStates(const GameForms& forms);

inline constexpr GameButtons kNoPlayer{false, false, false, false};
inline constexpr GameButtons kReady{true, false, true, true};
inline constexpr GameButtons kStaked{true, true, true, true};
inline constexpr GameButtons kRolling{false, false, false, false};
