/*
 * Spends the coins of a level's shop once for each shopping list, each time in a fresh shop, and
 * gathers the baskets that come out. The order of the lists is the order of the result.
 */
#include "drive/bot/shopping.h"

#include <algorithm>

#include "tools/shop/shop.h"

namespace zandor {
namespace {

using enum Tool;

/// Each is bought from the top: all that can be had of one tool, then of the next.
const std::vector<std::vector<Tool>> shoppingLists{
    {Hammer, SpyBug, Spray, Ice, Electricity, Fire, Saw, Bomb, Racket, Capsule},
    {Hammer, Knife, Spray, Laser, Electricity, Fire, Ice, Saw, Bomb, Racket},
    {Hammer, Capsule, Spray, Ice, Electricity, Fire, Saw, Bomb, Racket},
    {Hammer, Spray, Saw, Electricity, Fire, Bomb, Ice, Racket},
    {Hammer, NightRadar, Mine, Radar, Remote, Spray, Fire, Electricity, Ice, Bomb, Saw, Racket},
};

Basket buy(int level, const std::vector<Tool>& list) {
    Shop shop{*getLevelDataByLevelNumber(level)};
    for (const Tool tool : list) {
        // Any answer but `done` ends the buying of this tool, and the coins that are left go to
        // the next.
        while (shop.buy(tool) == Shop::Answer::done) {
        }
    }
    return shop.basket();
}

}  // namespace

std::vector<Basket> basketsFor(int level) {
    std::vector<Basket> baskets;
    for (const std::vector<Tool>& list : shoppingLists) {
        Basket basket = buy(level, list);
        // Two lists can end in the same purchases made in another order. That counts as one
        // basket, and the earlier stays.
        const auto isSame = [&](const Basket& other) { return std::ranges::is_permutation(basket, other); };
        if (std::ranges::none_of(baskets, isSame)) baskets.push_back(std::move(basket));
    }
    return baskets;
}

}  // namespace zandor
