#pragma once

#include "board/Board.h"
#include "game/GameState.h"
#include "game/Random.h"

// Random dice on the four decorative images, and sixes on the three dice of a throw.
void DrawDecorDice(const Board& board, Dice& dice);
// Three new dice for a roll tick, kept in the state and drawn on firstDie, secondDie, thirdDie.
void RollDice(const Board& board, Dice& dice, GameState& state);
// Tells a listening screen reader what the three dice show, once they have settled.
void AnnounceDice(const Board& board);
// Twenty random dice side by side along the bottom strip.
void DrawStrip(const Board& board, Dice& dice);
// The mushroom's idle blink: its two looking faces in turn.
void Blink(Board& board);
// The blinks the mushroom slept through off the screen, at once: it shows the face the last
// of them would have shown.
void CatchUpBlink(Board& board, int missed);
