/*
 * Turns the way through the menus into presses on fixed points of the screen, with waits for
 * scenes that take time to open. To win a level it fills the basket, presses go and waits for the
 * outcome, while a bot kept alive by the caller does the fighting.
 */
#include "playtest/story_player.h"

#include <gtest/gtest.h>

#include "drive/bot/shopping.h"
#include "tools/shop/shop_items.h"

namespace zandor {
namespace {

constexpr Point firstSpot{32, 147};
constexpr Point bossSpot{292, 353};
constexpr Point backButton{29, 454};
constexpr Point shopBuy{277, 99};
constexpr Point shopGo{263, 19};

constexpr std::size_t mostTries = 12;

}  // namespace

void StoryPlayer::enterStage(int stage) {
    openMap(stage);
    press(firstSpot);
    waitForScene("tools_dialog");
}

void StoryPlayer::openMap(int stage) {
    waitForScene("index");
    openStageMap(stage);
    EXPECT_EQ(scene(), levelSelectorSceneName(stage));
}

void StoryPlayer::returnToMainMenu() {
    press(backButton);
    press(backButton);
    waitForScene("index");
}

std::optional<int> StoryPlayer::win(int number) {
    const std::vector<Basket> baskets = basketsFor(number);
    for (std::size_t tries = 0; tries < mostTries; ++tries) {
        // The baskets are taken in turn and start over when they run out: with five of them, the
        // sixth try has the first again.
        const Basket& basket = baskets[tries % baskets.size()];
        buy(basket);
        press(shopGo);
        if (scene() != levelSceneName(number)) break;
        EXPECT_EQ(game.basket, basket);

        // The handler shares ownership of the number, so it can outlive this turn of the loop
        // without writing to a dead variable.
        const auto score = std::make_shared<int>();
        level()->field.score.changed.connect([score](int points) { *score = points; });
        if (!waitForOutcome()) break;
        // An outcome without the lose dialog counts as a win.
        if (!shows("lose_dialog.png")) return *score;

        ++defeats;
        // Retry leads back to the shop, where the next turn buys from scratch.
        press(button::retry);
    }
    return std::nullopt;
}

void StoryPlayer::goOnFrom(int number) {
    if (isBossLevel(number)) return press(button::menu);
    if (!isBossLevel(number + 1)) return press(button::next);

    // The extra lives that stars earn for a boss are handed out on the map.
    press(button::menu);
    press(bossSpot);
    waitForScene("tools_dialog");
}

bool StoryPlayer::waitForOutcome() {
    return waitUntil([this] { return !levelIsRunning(); }, 15min);
}

void StoryPlayer::buy(const Basket& basket) {
    for (const auto& [name, count] : basket) {
        press(std::ranges::find(shopItems, name, &ShopItem::name)->centre);
        // A count of 0, as the hammer has, still takes one press to buy; a count of 3 takes three.
        for (int bought = 0; bought < std::max(count, 1); ++bought) press(shopBuy);
    }
}

void StoryPlayer::waitForScene(const std::string& name) {
    // A missing scene is noted as a failure but does not stop the caller, which goes on pressing.
    EXPECT_TRUE(waitUntil([&] { return scene() == name; }, 1min)) << "stuck in " << scene();
    wait(1.25s);
}

}  // namespace zandor
