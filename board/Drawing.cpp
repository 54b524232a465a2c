#include "board/Drawing.h"

#include "board/Pictures.h"
#include "game/Random.h"
#include "vcl/Image.h"

namespace {

constexpr int kDieSize = 20;
constexpr int kStripDice = 20;

} // namespace

void DrawDecorDice(const Board& board, Dice& dice) {
    // Decoration, which no reader is shown.
    for (TImage* image : {board.parts.leftTitleDie, board.parts.rightTitleDie,
                          board.parts.leftBarDie, board.parts.rightBarDie})
        board.pictures.Draw(*image, dice.Roll());
    for (TImage* die : {board.parts.firstDie, board.parts.secondDie, board.parts.thirdDie})
        board.pictures.Show(*die, kSixSlot);
}

// The dice of a roll tick are drawn without a word: a screen reader hears them settled.
void RollDice(const Board& board, Dice& dice, GameState& state) {
    for (auto& die : state.dice)
        die = dice.Roll();
    board.pictures.Draw(*board.parts.firstDie, state.dice[0]);
    board.pictures.Draw(*board.parts.secondDie, state.dice[1]);
    board.pictures.Draw(*board.parts.thirdDie, state.dice[2]);
}

void AnnounceDice(const Board& board) {
    for (TImage* die : {board.parts.firstDie, board.parts.secondDie, board.parts.thirdDie})
        die->NotifyReaders();
}

void DrawStrip(const Board& board, Dice& dice) {
    for (int i = 0; i < kStripDice; ++i)
        board.pictures.Draw(*board.parts.stripImage, dice.Roll(), kDieSize * i, 0);
}

void Blink(Board& board) {
    if (board.blinkFrame > 2) board.blinkFrame = 1;
    board.pictures.Show(*board.parts.mushroomImage, board.blinkFrame + kLookSlot - 1);
    ++board.blinkFrame;
}

void CatchUpBlink(Board& board, int missed) {
    // Each blink but the last would have drawn a face that the next drew over.
    board.blinkFrame = (board.blinkFrame - 1 + missed - 1) % 2 + 1;
    Blink(board);
}
