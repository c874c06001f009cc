#pragma once

#include <optional>

#include "core/game/tool.h"

namespace zandor {

/// The slowest play that wins a level.
struct Difficulty {
    int level = 0;
    /// None when even the fastest does not.
    std::optional<int> touchesPerSecond;
    Basket basket;

    friend bool operator==(const Difficulty&, const Difficulty&) = default;
};

/// Tries ever faster rates, until one of the bot's baskets wins with two seeds of three.
Difficulty measureDifficulty(int level);

/// The rate that a level should not need more than.
constexpr int aimFor(int level) {
    return level <= 10 ? 4 : 10;
}

}  // namespace zandor
