#pragma once

#include <set>

#include "core/game/levelsdata.h"

namespace zandor {

/// The rules of one visit to the weapons shop: the level's coins, and what they have bought.
class Shop {
public:
    /// How many different tools the basket holds.
    static constexpr std::size_t basketSlots = 4;

    enum class Answer {
        done,
        refused,
        /// The request made no sense, and is passed over in silence.
        ignored,
    };

    /// `level` must outlive the shop.
    explicit Shop(const LevelEntry& level) : level_(level), coins_(level.coinsCount) {}

    /// Buys one charge, or the whole of an unlimited tool.
    Answer buy(Tool tool);
    /// Gives back what one `buy` gave, for its full price.
    Answer remove(Tool tool);

    [[nodiscard]] bool sells(Tool tool) const { return maxCount(tool) > 0; }
    /// How many times a tool can be bought.
    [[nodiscard]] int maxCount(Tool tool) const;
    /// How many times it has been.
    [[nodiscard]] int currentCount(Tool tool) const;

    [[nodiscard]] int coins() const { return coins_; }
    [[nodiscard]] const Basket& basket() const { return basket_; }

private:
    const LevelEntry& level_;
    int coins_;
    Basket basket_;
    std::set<Tool> everBought_;
};

}  // namespace zandor
