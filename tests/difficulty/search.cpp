/*
 * Finds a level's difficulty by having the bot play it in headless games, one for each rate,
 * basket and seed tried. Rates rise, so the first success is the slowest tried; a level without
 * one gets no rate.
 */
#include "difficulty/search.h"

#include "drive/bot/bot.h"
#include "drive/bot/shopping.h"
#include "drive/headless_game.h"

namespace zandor {
namespace {

/// A boss fight that lasts longer than this counts as lost.
constexpr Duration patience = 15min;

bool wins(int level, const Basket& basket, int rate, std::uint64_t seed, Album& album) {
    HeadlessGame game{{.seed = seed}};
    game.openLevel(level, basket);
    const Bot bot{game, static_cast<double>(rate), album};
    game.waitUntil([&] { return !game.levelIsRunning(); }, patience);
    return game.game.levelConfig.bestScore(level) > 0;
}

}  // namespace

Difficulty measureDifficulty(int level) {
    Album album;
    for (const int rate : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 30, 60}) {
        for (const Basket& basket : basketsFor(level)) {
            const auto winsWith = [&](std::uint64_t seed) { return wins(level, basket, rate, seed, album); };
            // Two seeds of three decide, and the third is played only if the first two disagree.
            if (winsWith(1) ? winsWith(2) || winsWith(3) : winsWith(2) && winsWith(3)) {
                return {level, rate, basket};
            }
        }
    }
    return {level};
}

}  // namespace zandor
