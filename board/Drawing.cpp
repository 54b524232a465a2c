#include "board/Drawing.h"

#include "board/Pictures.h"
#include "game/Random.h"
#include "vcl/Image.h"

namespace {

constexpr int kDieSize = 20;
constexpr int kStripDice = 20;

} // namespace

void DrawDecorDice(const Board& board) {
    // Decoration, which no reader is shown.
    for (TImage* image : {board.ImL, board.ImR, board.ImL2, board.ImR2})
        DrawSlot(*image, RandomDie());
    for (TImage* die : {board.k1, board.k2, board.k3})
        ShowSlot(*die, kSixSlot);
}

// The dice of a roll tick are drawn without a word: a screen reader hears them settled.
void RollDice(const Board& board, GameState& state) {
    for (auto& die : state.dice)
        die = RandomDie();
    DrawSlot(*board.k1, state.dice[0]);
    DrawSlot(*board.k2, state.dice[1]);
    DrawSlot(*board.k3, state.dice[2]);
}

void AnnounceDice(const Board& board) {
    for (TImage* die : {board.k1, board.k2, board.k3})
        die->NotifyReaders();
}

void DrawStrip(const Board& board) {
    for (int i = 0; i < kStripDice; ++i)
        DrawSlot(*board.Im, RandomDie(), kDieSize * i, 0);
}

void Blink(Board& board) {
    if (board.blinkFrame > 2) board.blinkFrame = 1;
    ShowSlot(*board.Igrib, board.blinkFrame + kLookSlot - 1);
    ++board.blinkFrame;
}

void CatchUpBlink(Board& board, int missed) {
    // Each blink but the last would have drawn a face that the next drew over.
    board.blinkFrame = (board.blinkFrame - 1 + missed - 1) % 2 + 1;
    Blink(board);
}
