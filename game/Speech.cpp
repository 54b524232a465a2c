/*
 * Builds the spoken Russian sentences as plain strings, changing nothing in the state they are
 * given. The sentences that report money share one pocket-and-bank wording, so a caller passes the
 * state as it stands after the change. The hints and the name refusals need no state.
 */
#include "game/Speech.h"

#include "game/Constants.h"

namespace {

std::string Amount(Money money) {
    return std::to_string(money) + " $";
}

std::string MoneySentence(const GameState& state) {
    return "Карман " + Amount(state.pocket) + ", банк " + Amount(state.bank) + ".";
}

// A loss leaves the switch for the last return, so won is read only for a pair or a triple.
std::string Verdict(Outcome outcome, Money won) {
    switch (outcome) {
    case Outcome::Triple:
        return "тройка, выигрыш " + Amount(won);
    case Outcome::Pair:
        return "пара, выигрыш " + Amount(won);
    case Outcome::Lost:
        break;
    }
    return "проигрыш";
}

} // namespace

// Dice 3, 3, 5 with a pair, won 20, pocket 120 and bank 0 give «Выпало 3, 3, 5: пара, выигрыш 20
// $. Карман 120 $, банк 0 $.»
std::string ThrowSentence(const GameState& settled, Outcome outcome, Money won) {
    const auto [a, b, c] = settled.dice;
    return "Выпало " + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) +
           ": " + Verdict(outcome, won) + ". " + MoneySentence(settled);
}

// The advice to start again needs a refused stake and both amounts at zero: with pocket 0 and bank
// 50 the player hears just the refusal and the money.
std::string StakeSentence(const GameState& state, bool staked) {
    const std::string said =
        (staked ? "Ставка принята. " : "Не хватает денег. ") + MoneySentence(state);
    // A sighted player sees that only «Новая» is left; a blind one hears it.
    const bool broke = !staked && state.pocket == 0 && state.bank == 0;
    return broke ? said + " Начать заново: «Новая»." : said;
}

std::string PlayerSentence(const GameState& state) {
    return "Играет " + state.playerName + ". " + MoneySentence(state);
}

std::string NewGameSentence(const GameState& state) {
    return "Новая игра. " + MoneySentence(state);
}

std::string NoPlayerHint() {
    return "Игрока нет. Новый игрок: Ctrl+N. Войти: Ctrl+O. Справка: F1. "
           "Лучший результат: Ctrl+H. Выход: Ctrl+Q.";
}

std::string RollingHint() {
    return "Катятся.";
}

// The text is tested only for being empty, so this is for a name already refused.
std::string NoNameSentence(const std::string& typed) {
    return typed.empty() ? "Сначала введите имя." : "Имя не может быть пробелом.";
}

std::string NameFullSentence() {
    return "Не больше " + std::to_string(kMaxNameLength) + " букв.";
}
