/*
 * Carries a bet through the caller's GameState: staking shifts money from pocket to bank, ticks
 * run the throw down, and settling pays out and empties the bank. The thrown faces must be in
 * state.dice before settling, since nothing here rolls them. The best result is compared only
 * after the payout, so winnings count towards it.
 */
#include "game/Rules.h"

#include "game/Constants.h"
#include "game/Money.h"

Outcome Judge(const std::array<std::int32_t, 3>& dice) {
    const auto [a, b, c] = dice;
    // Tested before the pair, which 4 4 4 would also match.
    if (a == b && b == c) return Outcome::Triple;
    if (a == b || b == c || a == c) return Outcome::Pair;
    return Outcome::Lost;
}

void StartGame(GameState& state) {
    state.pocket = kStartMoney;
    state.bank = 0;
}

bool StakeStep(GameState& state) {
    // Money is unsigned, so taking a step from a smaller pocket would wrap to a huge sum.
    if (state.pocket < kStakeStep) return false;
    state.pocket -= kStakeStep;
    state.bank = AddMoney(state.bank, kStakeStep);
    return true;
}

bool StakeAll(GameState& state) {
    if (state.pocket == 0) return false;
    state.bank = AddMoney(state.bank, state.pocket);
    state.pocket = 0;
    return true;
}

void ForgetStakeOnEntry(GameState& state) {
    state.bank = 0;
}

void StartThrow(GameState& state) {
    state.rolling = true;
    state.rollTicks = 0;
}

bool CountRollTick(GameState& state) {
    ++state.rollTicks;
    if (state.rollTicks < kRollTicksPerThrow) return false;
    state.rolling = false;
    return true;
}

Outcome Settle(GameState& state) {
    const Outcome outcome = Judge(state.dice);
    if (outcome != Outcome::Lost) {
        // The stake left the pocket when it was placed, so a loss deducts nothing more and a win
        // does not return it separately.
        const Money factor = outcome == Outcome::Triple ? kTriplePayout : kPairPayout;
        state.pocket = AddMoney(state.pocket, MultiplyMoney(state.bank, factor));
    }
    state.bank = 0;
    return outcome;
}

bool TakeRecordIfBeaten(GameState& state) {
    if (state.pocket <= state.recordMoney) return false;
    state.recordMoney = state.pocket;
    state.recordName = state.playerName;
    state.recordUnsaved = true;
    return true;
}

SettledThrow SettleThrow(GameState& state) {
    // Settle never lowers the pocket, so the subtraction below cannot wrap.
    const Money before = state.pocket;
    const Outcome outcome = Settle(state);
    const bool beaten = TakeRecordIfBeaten(state);
    return {.dice = state.dice,
            .outcome = outcome,
            .won = state.pocket - before,
            .pocket = state.pocket,
            .bank = state.bank,
            .beatRecord = beaten};
}
