#include "game/Money.h"

#include <cstdint>
#include <limits>

namespace {

constexpr Money kMostMoney = std::numeric_limits<Money>::max();

// Both operands fit in 32 bits, so their sum or product always fits in 64.
Money Saturate(std::uint64_t amount) {
    return amount > kMostMoney ? kMostMoney : static_cast<Money>(amount);
}

} // namespace

Money AddMoney(Money a, Money b) {
    return Saturate(std::uint64_t{a} + b);
}

Money MultiplyMoney(Money amount, Money factor) {
    return Saturate(std::uint64_t{amount} * factor);
}
