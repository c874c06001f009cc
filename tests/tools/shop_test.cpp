/*
 * Tests the shop twice: first its rules for coins, allowances and refunds on a Shop alone, then
 * the screen, by tapping icons and buttons in a headless game. The screen tests choose an icon
 * first and then press buy or sell, which act on that choice. They read the result from the texts,
 * pictures and sounds, and after go from the level's toolbar.
 */
#include "tools/shop/shop.h"

#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum Shop::Answer;
using enum Tool;

TEST(Shop, SellsWhileCoinsAndTheAllowanceLast) {
    const LevelEntry level{.coinsCount = 130, .avialableTools = {Hammer, Bomb, {Mine, 3}, {Poison, 2}}};
    Shop shop(level);
    EXPECT_EQ(shop.buy(Racket), refused);
    EXPECT_EQ(shop.buy(Hammer), done);
    // A tool without charges that is already in the basket is ignored, while one that is not on
    // offer, like the racket, is refused.
    EXPECT_EQ(shop.buy(Hammer), ignored);
    EXPECT_EQ(shop.buy(Bomb), done);
    EXPECT_EQ(shop.buy(Bomb), refused);
    EXPECT_EQ(shop.buy(Mine), done);
    // Three mines are allowed and one is bought, so here it is the coins that run short; the
    // second bomb was refused by its allowance.
    EXPECT_EQ(shop.buy(Mine), refused);
    EXPECT_EQ(shop.buy(Poison), done);
    EXPECT_EQ(shop.buy(Poison), done) << "the last coins buy a charge for a full basket";
    EXPECT_EQ(shop.coins(), 0);
    EXPECT_THAT(shop.basket(), ElementsAre(FieldsAre(Hammer, 0), FieldsAre(Bomb, 1), FieldsAre(Mine, 1),
                                           FieldsAre(Poison, 2)));
}

TEST(Shop, RefundsInFullAndOnlyWhatIsInTheBasket) {
    const LevelEntry level{.coinsCount = 100, .avialableTools = {Hammer, {Bomb, 2}}};
    Shop shop(level);
    EXPECT_EQ(shop.remove(Hammer), ignored);
    for (const Tool tool : {Hammer, Bomb, Bomb}) shop.buy(tool);

    EXPECT_EQ(shop.remove(Bomb), done);
    EXPECT_EQ(shop.remove(Hammer), done);
    // Here a bomb is still in the basket and the answer is refused; with the empty basket above it
    // was ignored.
    EXPECT_EQ(shop.remove(Hammer), refused);
    // Of the 100 coins one bomb's price of 40 stays spent; the other bomb and the hammer came back
    // in full.
    EXPECT_EQ(shop.coins(), 60);
    EXPECT_THAT(shop.basket(), ElementsAre(FieldsAre(Bomb, 1)));
}

class ShopScreen : public testing::Test {
protected:
    static constexpr Point hammer{75, 192};
    static constexpr Point racket{129, 186};
    static constexpr Point capsule{184, 189};
    static constexpr Point fire{187, 249};
    static constexpr Point poison{91, 313};
    static constexpr Point laser{39, 373};
    static constexpr Point buy{277, 99};
    static constexpr Point sell{277, 137};
    static constexpr Point go{263, 19};
    static constexpr Point secondSlot{131, 448};

    // The level is opened first because the shop shows the offer of the level that the game is on.
    void open(int level) {
        game.openEmptyLevel({}, level);
        game.game.changeScene("tools_dialog");
        game.platform.settle();
    }

    void tap(std::initializer_list<Point> places) {
        for (const Point place : places) {
            game.tap(place);
            // Gives the icons time to slide into place before the next tap.
            game.wait(0.25s);
        }
    }

    // Throws if the icon is not drawn, which fails the test.
    double xOf(const std::string& icon) { return game.drawn(icon).at(0).placement.centre.x; }

    [[nodiscard]] Basket toolbar() const {
        Basket tools;
        for (const ToolIcon* icon : game.level()->tools.toolbar.icons()) {
            tools.push_back({icon->name, icon->count()});
        }
        return tools;
    }

    HeadlessGame game;
};

TEST_F(ShopScreen, ShowsTheLevelsOfferAndNothingElseTakesTouches) {
    open(27);
    for (const char* text : {"2-7", "410", "Weapons Shop"}) EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_EQ(game.drawn("locked_tool_icon.png").size(), 9U);

    tap({laser, sell, buy});
    EXPECT_TRUE(game.shows("Weapons Shop"));
    EXPECT_EQ(game.timesPlayed(Sound::noMoney), 1);

    tap({hammer});
    EXPECT_FALSE(game.shows("Weapons Shop"));
    EXPECT_TRUE(game.shows("∞"));
    tap({fire});
    EXPECT_FALSE(game.shows("hammer_tools_dialog.png"));
    EXPECT_TRUE(game.shows("fire_tools_dialog.png"));
    EXPECT_TRUE(game.shows("0/2"));

    open(40);
    EXPECT_TRUE(game.shows("Collect 55 Golden Bug \n To Get 2 Extra Lifes"));
}

TEST_F(ShopScreen, AFifthToolIsRefusedUntilASaleClosesUpTheBasket) {
    open(27);
    // Five purchases give four kinds of tool, as the poison is bought twice. The capsule would be
    // the fifth kind and is refused, though 270 coins are left.
    tap({hammer, buy, fire, buy, poison, buy, buy, racket, buy, capsule, buy});
    EXPECT_EQ(game.timesPlayed(Sound::buy), 5);
    EXPECT_EQ(game.timesPlayed(Sound::noMoney), 1);
    EXPECT_TRUE(game.shows("270"));

    tap({secondSlot, sell});
    // The fire's 90 coins come back, and the poison and the racket each move up one slot to fill
    // its place.
    EXPECT_TRUE(game.shows("360"));
    EXPECT_FALSE(game.shows("fire_icon.png"));
    EXPECT_EQ(xOf("poison_icon.png"), 131);
    EXPECT_EQ(xOf("racket_icon.png"), 198);

    tap({capsule, buy});
    EXPECT_EQ(xOf("salt_icon.png"), 264);
}

TEST_F(ShopScreen, TapsFasterThanTheIconsSlideLeaveOneIconInItsSlot) {
    open(27);
    // There is no wait between these taps. The second sale in a row finds no racket left and must
    // not take the hammer instead, so one of each remains, for 20 of the 410 coins.
    for (const Point place : {hammer, buy, sell, buy, racket, buy, sell, sell, buy}) game.tap(place);
    game.wait(0.3s);
    EXPECT_EQ(game.drawn("hammer_icon.png").size(), 1U);
    EXPECT_EQ(game.drawn("racket_icon.png").size(), 1U);
    EXPECT_EQ(xOf("racket_icon.png"), 131);
    EXPECT_TRUE(game.shows("390"));
}

TEST_F(ShopScreen, GoPutsWhatWasKeptOnTheToolbarAndAReplayStartsAfresh) {
    open(27);
    // The third fire exceeds its allowance of two, one of two poisons is sold again, and so is the
    // racket. What is left keeps the order of buying: fire 2, hammer, poison 1.
    tap({racket, buy, fire, buy, buy, buy, hammer, buy, poison, buy, buy, sell, racket, sell, go});
    game.wait(0.1s);
    EXPECT_EQ(game.scene(), "level7_2");
    EXPECT_THAT(toolbar(), ElementsAre(FieldsAre(Fire, 2), FieldsAre(Hammer, 0), FieldsAre(Poison, 1)));

    game.use(Fire, {160, 200});
    EXPECT_TRUE(game.shows("fire_sprite.png"));
    EXPECT_THAT(toolbar().front(), FieldsAre(Fire, 1));

    game.back();
    game.wait(0.5s);
    tap({button::pauseRetry});
    game.wait(0.1s);
    // The retry leads back to the shop with the full sum and an empty basket.
    EXPECT_TRUE(game.shows("410"));
    EXPECT_FALSE(game.shows("hammer_icon.png"));
}

}  // namespace
}  // namespace zandor
