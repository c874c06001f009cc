/*
 * Measures how long tools work in seconds of play, which a pause must not use up, and what they
 * leave behind once their time is over. The tests open an empty level through ToolPlayer, start a
 * tool by touch and let the clock run to moments close to a turning point. The table timedTools
 * gives the first test the length of each effect and a way to see that it is still on. Later tests
 * follow what ice and the two radars do to bugs and to the night, and the last one leaves levels
 * in mid-action.
 */
#include <gmock/gmock.h>

#include "tools/tool_player.h"

namespace zandor {
namespace {

using enum Tool;

struct Timed {
    Tool tool;
    Duration lasts;
    // Tools show their work in different ways: by a picture, by a busy icon or by an entry in
    // BossToolsTable.
    std::function<bool(ToolPlayer&)> isAtWork;
};

auto showing(const std::string& image) {
    // Captured by copy, because the check is kept in timedTools after the parameter is gone.
    return [image](ToolPlayer& player) { return player.shows(image); };
}

auto coolingDown(Tool tool) {
    return [tool](ToolPlayer& player) { return player.icon(tool).isBusy(); };
}

bool threatensBosses(ToolPlayer& player) {
    return !player.field().BossToolsTable.empty();
}

const std::vector<Timed> timedTools{
    {Fire, 16s, showing("fire_sprite.png")},
    {Saw, 21s, threatensBosses},
    {Laser, 19s, threatensBosses},
    {Spray, 15s, coolingDown(Spray)},
    {Electricity, 20s, showing("battery.png")},
    {Ice, 15s, coolingDown(Ice)},
    {Radar, 30s, coolingDown(Radar)},
    {NightRadar, 45s, coolingDown(NightRadar)},
    {Net, 15s, showing("net2.png")},
    {Anteater, 14s, showing("anteater.png")},
    {Tree, 28s, showing("sweeping_branch.png")},
};

TEST(TimedTools, LastTheirTimeOfPlayAcrossAPauseAndAreThenFreeAgain) {
    for (const auto& [tool, lasts, isAtWork] : timedTools) {
        SCOPED_TRACE(toolName(tool));
        // Two charges, so that one is left and the icon can become ready again.
        ToolPlayer player({{tool, 2}});
        // Ice does not start without a bug to freeze. This one stands well away from the spot
        // where the tools are used.
        player.stand(lBugT1, {20, 60});
        player.use(tool);

        player.wait(lasts - 1s);
        player.pauseFor(7s);
        player.wait(0.9s);
        // For the fire this is 15.9 of its 16 seconds of play, though 22.9 have gone by on the
        // clock. The next checks come at 16.1.
        EXPECT_TRUE(isAtWork(player));

        player.wait(0.2s);
        EXPECT_FALSE(isAtWork(player));
        EXPECT_FALSE(threatensBosses(player));
        EXPECT_TRUE(player.icon(tool).isReady());
        EXPECT_EQ(player.icon(tool).count(), 1);
    }
}

/// The moments in which a strike, a bomb and a bait work are moments of play too.
TEST(TimedTools, ShortOnesWaitOutAPauseInTheMiddleOfTheirWork) {
    struct Moment {
        Tool tool;
        /// Of play, from the touch to the pause.
        Duration before;
        /// Of play, from the resume until the tool kills what stands there.
        Duration strikesIn;
        bool bugStandsThereFirst;
    };
    const std::vector<Moment> moments{
        {Hammer, 0.3s, 0s, false},
        {Bomb, 0.1s, 0.2s, false},
        {Poison, 0.05s, 0.07s, true},
    };
    for (const auto& [tool, before, strikesIn, bugStandsThereFirst] : moments) {
        SCOPED_TRACE(toolName(tool));
        ToolPlayer player({{tool, 1}});
        Handle<Bug> bug = bugStandsThereFirst ? player.stand(lBugT1) : Handle<Bug>{};
        player.use(tool);
        player.wait(before);
        player.pauseFor(5s);
        // Put there after the pause, so a blow that had gone on during it would be over before the
        // bug came.
        if (!bug) bug = player.stand(lBugT1);

        // The bomb's bug must still live at 0.1 + 0.15 = 0.25 s of play and be gone at 0.4 s. The
        // hammer strikes at once: it has no moment before to look at, and the wait would be
        // negative.
        if (strikesIn > 0s) {
            player.wait(strikesIn - 0.05s);
            EXPECT_TRUE(bug);
        }
        player.wait(0.15s);
        EXPECT_FALSE(bug);
    }
}

TEST(TimedTools, DoNotFadeOutOfSightDuringAPause) {
    ToolPlayer player({{Fire, 1}});
    player.use(Fire);
    player.wait(14.5s);
    player.pauseFor(5s);
    // 1.5 of the fire's 16 seconds are left. A fade that ran on through the five seconds of the
    // pause would have finished.
    EXPECT_NEAR(player.drawn("fire_sprite.png").at(0).placement.alpha, 0.75, 0.02);
}

TEST(Ice, NeedsABugAndHoldsOnlyThoseThatWereThere) {
    ToolPlayer player({{Ice, 1}});
    player.tapIcon(Ice);
    ASSERT_TRUE(player.icon(Ice).isReady());

    const Handle<Bug> early = player.spawn(lBugT1, {60, 100});
    const Handle<Bug> toy = player.spawn(toyBug, {160, 100});
    player.tapIcon(Ice);
    const Handle<Bug> late = player.spawn(lBugT1, {260, 100});
    // The three bugs start at the same height, so one number serves to compare them all.
    const double held = early->position.y;
    player.wait(2s);
    EXPECT_EQ(early->position.y, held);
    EXPECT_GT(toy->position.y, held);
    EXPECT_GT(late->position.y, held);

    player.wait(14s);
    EXPECT_GT(early->position.y, held);
}

TEST(Ice, IsFreeOnceTheLastFrozenBugDiesAndThatFreezeThawsNothingLater) {
    ToolPlayer player({{Ice, 2}});
    player.stand(ironBug, {60, 100});
    player.stand(sardeen, {260, 100});
    player.tapIcon(Ice);
    player.wait(10s);
    player.tap({60, 100});
    EXPECT_TRUE(player.icon(Ice).isBusy());
    player.tap({260, 100});
    ASSERT_TRUE(player.icon(Ice).isReady());

    const Handle<Bug> next = player.stand(lBugT1);
    player.tapIcon(Ice);
    // This is 20 s after the first freeze, whose 15 s would have ended in the middle of the
    // second. The new bug must still have its own last 5 s to go.
    player.wait(10s);
    EXPECT_TRUE(next->isFrozen());
    EXPECT_TRUE(player.icon(Ice).isBusy());
}

TEST(Ice, BringsAFlyWithinReachOfTheHammerAndOutOfTheRackets) {
    ToolPlayer player({{Ice, 1}, {Racket}, {Hammer}});
    const Handle<Bug> bug = player.stand(fly);
    player.tapIcon(Ice);
    // Without ice it is the other way round: the racket kills a fly and the hammer does not.
    player.use(Racket);
    player.wait(1s);
    EXPECT_TRUE(bug);

    player.use(Hammer);
    player.wait(0.1s);
    EXPECT_FALSE(bug);
}

TEST(Radar, ShowsForGoodTheBugsThatItMeets) {
    ToolPlayer player({{Radar, 1}});
    // An invisible bug fades by itself. The one that comes after the radar proves that three
    // seconds are enough to see it.
    const auto fades = [&](const Handle<Bug>& bug) {
        return player.waitUntil([&] { return bug->alpha < 1; }, 3s);
    };
    const Handle<Bug> before = player.stand(invisibleBug);
    player.wait(0.7s);
    player.tapIcon(Radar);
    const Handle<Bug> during = player.stand(invisibleBug);
    player.wait(31s);

    EXPECT_FALSE(fades(before));
    EXPECT_FALSE(fades(during));
    EXPECT_TRUE(fades(player.stand(invisibleBug)));
}

TEST(NightRadar, HoldsAFallingNightEvenAcrossAPauseAndThenGivesItBack) {
    ToolPlayer player({{NightRadar, 1}});
    player.level()->night.setNightMode({}, 10s);
    const Rectangle& band = *player.level()->night.getNightLayers().back();
    player.wait(6s);

    player.tapIcon(NightRadar);
    player.pauseFor(1s);
    player.wait(44s);
    EXPECT_EQ(band.fill, (Colour{5, 255, 10}));
    EXPECT_EQ(band.alpha, 0.3);

    player.wait(2s);
    // Night had fallen for 6 of its 10 s when the radar stopped it at 0.6. The radar ended at 45
    // s, and one more second of nightfall makes 0.7.
    EXPECT_EQ(band.fill, black);
    EXPECT_NEAR(band.alpha, 0.7, 0.01);
}

TEST(NightRadar, DoesNotPutOffANightThatBeginsAfterIt) {
    ToolPlayer player({{NightRadar, 1}});
    player.tapIcon(NightRadar);
    player.level()->night.setNightMode({}, 10s);
    player.wait(5s);
    const Rectangle& band = *player.level()->night.getNightLayers().back();
    // Half of the ten seconds gives half the darkness, so the radar does not hold this night. The
    // wait after it passes the radar's end at 45 s, which must not bring back an earlier state.
    EXPECT_NEAR(band.alpha, 0.5, 0.01);
    player.wait(41s);
    EXPECT_EQ(band.alpha, 1);
}

// This one is chiefly for the sanitizers.
TEST(Tools, LeaveNothingBehindWhenTheLevelIsLeftInMidAction) {
    ToolPlayer player({});
    // Relies on the order of the enum: a tool placed before Hammer or after Tree is not tried.
    for (int index = static_cast<int>(Hammer); index <= static_cast<int>(Tree); ++index) {
        for (const Duration time : {50ms, 350ms}) {
            const auto tool = static_cast<Tool>(index);
            SCOPED_TRACE(toolName(tool));
            Level& level = player.openEmptyLevel({{tool, 2}, {Mine, 1}});
            level.night.setNightMode({}, 1s);
            level.tanks.addBox({160, 0});
            for (const BugKind* kind : {&robotBug, &motherBug, &fly, &invisibleBug})
                player.spawn(*kind, {200, 300});
            player.use(tool, {200, 300});
            // A theft takes a second of play, so it is still pending when the level is left after
            // 50 or 350 ms.
            level.tools.theft.stealTool([](Point) { ADD_FAILURE() << "a theft has outlived its level"; });
            player.wait(time);

            player.openEmptyLevel();
            player.events.clear();
            // Longer than the 45 s of the night radar, the longest effect in timedTools, so a
            // leftover timer would have run out by then.
            player.wait(46s);
            EXPECT_TRUE(player.events.empty());
        }
    }
}

}  // namespace
}  // namespace zandor
