/*
 * Lets the bot play short scenes in a headless game and checks that it keeps to what a player's
 * finger and eyes can do. The fixture listens on the overlay and notes when touches begin and how
 * far one move goes. A test opens a level, creates the bot, lets time pass and then reads these
 * notes or the bugs' fate.
 */
#include "drive/bot/bot.h"

#include <gtest/gtest.h>

#include "core/field/decorations.h"
#include "core/field/emitter.h"
#include "drive/headless_game.h"
#include "platform/display/touch_area.h"

namespace zandor {
namespace {

constexpr Duration standing = 1h;

/// The difficulty report is worth only as much as the bot keeps to a player's limits.
class PlaytestBot : public testing::Test {
protected:
    PlaytestBot() {
        addTouchArea(game.platform.overlay, game.game.layout.screen).onTouch = [this](const Touch& touch) {
            if (touch.phase == TouchPhase::began) presses.push_back(game.platform.clock.now());
            if (touch.phase == TouchPhase::moved) {
                longestMove = std::max(longestMove, distance(finger, touch.position));
            }
            // A new press updates the finger too, so the jump from the last press to this one is
            // not taken for a move.
            finger = touch.position;
            return false;
        };
    }

    HeadlessGame game;
    Album album;
    std::vector<Duration> presses;
    Point finger;
    double longestMove = 0;
};

TEST_F(PlaytestBot, KeepsToItsRateAndToAFingersSpeedWithEveryKindOfTool) {
    constexpr std::size_t rate = 7;
    game.openEmptyLevel({{Tool::Hammer}, {Tool::Knife}, {Tool::Spray, 1}, {Tool::Saw, 1}});
    const Bot bot{game, rate, album};
    // The factor 37 scatters the bugs across the width: for i = 8, 296 % 280 is 16, which puts the
    // bug at x 36 and y 82.
    for (int i = 0; i < 60; ++i) game.spawn(i % 2 == 0 ? fly : mBug, {20.0 + i * 37 % 280, 50.0 + 4 * i});
    game.wait(15s);

    EXPECT_EQ(game.all<Killed>().size(), 60U);
    EXPECT_NEAR(longestMove * stepsPerSecond, 600, 0.01);
    ASSERT_GT(presses.size(), 3 * rate);
    // Compares a press with the one seven before it, so eight presses within 999 ms fail wherever
    // in the run they occur.
    for (std::size_t i = rate; i < presses.size(); ++i) EXPECT_GT(presses[i] - presses[i - rate], 999ms);
}

TEST_F(PlaytestBot, TakesAQuarterOfASecondToReactAndThenGoesForTheMostUrgent) {
    game.openEmptyLevel();
    const Bot bot{game, 4, album};
    game.wait(1s);
    const Handle<Bug> far = game.spawn(lBugT1, {80, 100});
    const Handle<Bug> near = game.spawn(lBugT1, {240, 350});
    game.wait(250ms);
    EXPECT_TRUE(presses.empty());
    game.wait(100ms);
    EXPECT_TRUE(far && !near);
}

TEST_F(PlaytestBot, LeavesAloneWhatIsHiddenAndWaitsOutAPause) {
    Level& level = game.openEmptyLevel({{Tool::Hammer}});
    const Bot bot{game, 10, album};
    addPilow(level.field);
    for (const Point hidden : {Point{160, 15}, {160, 455}, {55, 350}}) game.spawn(lBugT1, hidden, standing);
    game.wait(2s);

    for (int cloud = 0; cloud < 3; ++cloud) emittSmoke(level.field, {200, 200});
    game.spawn(lBugT1, {200, 200}, standing);
    game.wait(0.5s);
    game.back();
    game.wait(20s);
    EXPECT_TRUE(presses.empty());

    game.tap({142, 421});
    game.wait(11s);
    // One kill and not four: the bug in the smoke comes into view once play goes on, while the
    // three placed before it stay hidden.
    EXPECT_EQ(game.all<Killed>().size(), 1U);
}

TEST_F(PlaytestBot, DoesNotRollAWormBackUnderCoverForEver) {
    addCutBoard(game.openEmptyLevel().field);
    const Bot bot{game, 10, album};
    game.spawn(mBugT2, {120, 0}, high);
    game.wait(10s);
    EXPECT_EQ(game.all<Killed>().size(), 1U);
}

}  // namespace
}  // namespace zandor
