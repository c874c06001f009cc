/*
 * Plays the three boss fights on a clock that the tests move themselves. A test sets the boss's
 * hits to reach a phase, lets the fight run, and checks which kinds of bug were released, how high
 * the boss flew and which pictures showed. The fight notices new hits only at its next look, once
 * a second, so the waits after a change must be longer than that.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include <gmock/gmock.h>

#include "bugs/boss/boss.h"
#include "drive/headless_game.h"

namespace zandor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

// A range of heights. As y grows downwards, the top is the smaller number. The output operator
// lets a failed check print it readably.
struct Span {
    double top = 0;
    double bottom = 0;

    bool operator==(const Span&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Span& span) {
        return out << "y " << span.top << " to " << span.bottom;
    }
};

class BossFights : public testing::Test {
protected:
    /// With lives enough to watch it all.
    Boss& meetBoss(int stage, Basket basket = {}) {
        Level& level = game.openLevel(lastLevelOf(stage), std::move(basket));
        // Taken before any time passes, because untilTheNextLook() counts whole seconds from here.
        openedAt_ = game.platform.clock.now();
        level.field.lives.setLives(100'000);
        game.wait(3.1s);
        return *level.boss();
    }

    /// The kinds that attack once the boss has taken up the loops for so many hits.
    std::set<std::string_view> kindsAt(int hits) { return kindsAndHeightsAt(hits).first; }

    /// The same, and the highest and lowest the boss flies meanwhile.
    std::pair<std::set<std::string_view>, Span> kindsAndHeightsAt(int hits) {
        Boss& boss = *game.level()->boss();
        boss.hits = hits;
        // The old loop gets time to end, and what it released is thrown away, so that only the new
        // phase counts.
        game.wait(8s);
        game.events.clear();
        // Starts from the boss's present height and not from zero, which would count as a height
        // it had reached.
        Span heights{boss.position.y, boss.position.y};
        const auto measure = [&] {
            heights = {std::min(heights.top, boss.position.y), std::max(heights.bottom, boss.position.y)};
            return false;
        };
        // The condition is never true, so this runs for the full 30 seconds and serves to measure
        // the height along the way.
        game.waitUntil(measure, 30s);
        return {releasedKinds(), heights};
    }

    [[nodiscard]] std::set<std::string_view> releasedKinds() const {
        // The set is sorted by name, so ElementsAre has to list the kinds in that order.
        std::set<std::string_view> kinds;
        for (const Release& release : game.all<Release>()) {
            // Works for every kind of release because each has a `kind`.
            kinds.insert(std::visit([](const auto& request) { return request.kind.name; }, release));
        }
        return kinds;
    }

    /// Gives the last hit by finger, as soon as the boss can be reached.
    void beat(Boss& boss) {
        // One hit short, so that a single tap decides the fight. Taps are repeated because the
        // boss may be out of reach at first.
        boss.hits = boss.maxHits - 1;
        const auto tapOnce = [&] {
            game.tap(boss.position);
            return boss.isBeaten();
        };
        ASSERT_TRUE(game.waitUntil(tapOnce, 20s));
    }

    bool waitToShow(const std::string& picture, Duration limit = 20s) {
        return game.waitUntil([&] { return game.shows(picture); }, limit);
    }

    void expectFlightAndWin(Boss& boss) {
        const Score& score = game.level()->field.score;
        // Call this right after the last hit: only what the win adds to the score may come between
        // the two readings.
        const int before = score.getPlayerScore();
        ASSERT_TRUE(waitToShow("win_dialog.png"));
        EXPECT_EQ(score.getPlayerScore() - before, 2 * boss.maxHits);
        EXPECT_EQ(boss.position, (Point{170, -10}));
        EXPECT_EQ(game.all<WinCheckStarted>().size(), 1U);
        // Either of the two sounds will do, but only one may play, and only once.
        EXPECT_EQ(game.timesPlayed(Sound::bossKilled1) + game.timesPlayed(Sound::bossKilled2), 1);
    }

    /// Until the fight next looks at the boss's hits, as it does every second from its opening.
    [[nodiscard]] Duration untilTheNextLook() const {
        // If the level opened 3100 ms ago, the remainder is 100 and 900 ms are left. On a full
        // second the answer is a whole second, not zero.
        return 1s - Duration{std::fmod((game.platform.clock.now() - openedAt_) / 1ms, 1000)};
    }

    HeadlessGame game;

private:
    Duration openedAt_{};
};

TEST_F(BossFights, TheDuchessGoesThroughHerPhasesAndFlees) {
    // Her loops tell by how high and how low she flies: those she starts with keep to the home line and
    // below it, the later ones climb to y 100, and the dips go down to 270 or 380.
    struct Phase {
        int hits;
        std::set<std::string_view> comingAtOnce;
        std::set<std::string_view> kinds;
        Span heights;
    };
    const auto phases = std::to_array<Phase>({
        {0, {}, {"lBugT1"}, {229, 350}},
        {50, {}, {"fly", "lBugT1"}, {229, 350}},
        {100, {}, {"lBugT1"}, {100, 229}},
        {151, {}, {"fly", "lBugT1", "mBug"}, {100, 270}},
        // The spiders and flies of the wave, once.
        {201, {"fly", "mBug"}, {"lBugT1"}, {100, 380}},
    });
    Boss& boss = meetBoss(1);
    // The rows build on each other: the same boss goes through them in order, and its loops depend
    // on the phases it has been through.
    for (const auto& [hits, comingAtOnce, kinds, heights] : phases) {
        game.events.clear();
        boss.hits = hits;
        // Just long enough for the fight to look at the hits once. The wave comes only once, so it
        // must be checked here, before kindsAndHeightsAt clears the events.
        game.wait(1.1s);
        EXPECT_THAT(releasedKinds(), IsSupersetOf(comingAtOnce)) << hits;
        EXPECT_THAT(kindsAndHeightsAt(hits), Pair(kinds, heights)) << hits;
    }
    beat(boss);
    expectFlightAndWin(boss);
}

TEST_F(BossFights, TheDuchessHurtPastHerFirstChangeKeepsHerFirstLoopsBesideTheDip) {
    meetBoss(1);
    // The same 151 hits give heights from 100 to 270 in the test above, where she had passed
    // through the phase at 100 first.
    EXPECT_THAT(kindsAndHeightsAt(151), Pair(ElementsAre("fly", "lBugT1", "mBug"), Span{229, 350}));
}

TEST_F(BossFights, TheChefRoamsEatsOneCheeseAndFleesEvenIfBeatenUnseen) {
    Boss& boss = meetBoss(2);
    EXPECT_THAT(kindsAt(20), ElementsAre("fly", "lBugT1"));
    EXPECT_THAT(kindsAt(61), ElementsAre("lBugT1", "mBug"));
    EXPECT_THAT(kindsAt(100), ElementsAre("lBugT1"));
    EXPECT_THAT(kindsAt(151), ElementsAre("fly", "lBugT1", "mBug"));
    EXPECT_THAT(kindsAt(201), ElementsAre("lBugT1", "mBug"));
    EXPECT_THAT(kindsAt(300), IsSupersetOf({"fly", "ironBug", "lBugT1"}));

    boss.hits = 320;
    ASSERT_TRUE(waitToShow("chees.png"));
    ASSERT_TRUE(waitToShow("boss2_eat1.png"));
    // The cheese takes 50 hits off him, from 320 to 270.
    EXPECT_EQ(boss.hits, 270);
    EXPECT_FALSE(game.shows("chees.png"));
    game.wait(2s);
    // Back at 320 hits he gets no second cheese, so his hits stay as they are.
    EXPECT_THAT(kindsAt(320), ElementsAre("ironBug", "lBugT1"));
    EXPECT_EQ(boss.hits, 320);
    EXPECT_FALSE(game.shows("chees.png"));

    ASSERT_TRUE(game.waitUntil([&] { return !boss.visible; }, 10s));
    // Set directly, since a tap cannot reach him while he is hidden.
    boss.hits = boss.maxHits;
    game.wait(4.1s);
    EXPECT_TRUE(boss.visible);
    ASSERT_TRUE(waitToShow("win_dialog.png"));
    EXPECT_EQ(game.level()->field.score.getPlayerScore(), 700);
}

TEST_F(BossFights, TheChefBeatenHungryLeavesTheCheese) {
    Boss& boss = meetBoss(2);
    boss.hits = 320;
    // Catches him with his mouth open before he has eaten, so the cheese must still be there after
    // his flight.
    ASSERT_TRUE(game.waitUntil([&] { return boss.openYourMoth && boss.position == Point{160, 70}; }, 20s));
    beat(boss);
    expectFlightAndWin(boss);
    EXPECT_TRUE(game.shows("chees.png"));
}

TEST_F(BossFights, TheKingGoesThroughHisPhasesAndHisFallOpensTheEnding) {
    Boss& boss = meetBoss(3);
    EXPECT_THAT(kindsAt(0), ElementsAre("lBugT1"));
    EXPECT_THAT(kindsAt(30), ElementsAre("fly", "lBugT1"));
    EXPECT_THAT(kindsAt(70), ElementsAre("fly", "lBugT1", "sardeen"));
    EXPECT_THAT(kindsAt(121), ElementsAre("ironBug"));
    EXPECT_THAT(kindsAt(200), ElementsAre("fly_2h", "ironBug"));
    const auto raids = kindsAt(251);
    // This phase may release other kinds as well, so only these are required.
    EXPECT_THAT(raids, IsSupersetOf({"mBugT2", "jumberBug", "eggyBug", "motherBug6Childs", "invisibleBug"}));
    EXPECT_THAT(raids, Not(Contains("fly_2h")));
    EXPECT_THAT(kindsAt(320), Contains("fly_2h"));
    EXPECT_THAT(kindsAt(550), ElementsAre("lBugT2", "motherBug2Childs", "smokeBug"));
    EXPECT_EQ(game.timesPlayed(Sound::earthquake), 0);
    EXPECT_THAT(kindsAt(649), ElementsAre("flyT2", "sardeen"));
    EXPECT_GT(game.timesPlayed(Sound::earthquake), 0);

    beat(boss);
    ASSERT_TRUE(waitToShow("boss_mask.png"));
    ASSERT_TRUE(waitToShow("boss3_affected.png"));
    EXPECT_EQ(boss.position, contentCentre);
    // His defeat leads to the ending and not to the win dialog, so expectFlightAndWin does not
    // fit. The level is gone by then, and the score is read from the saves.
    EXPECT_TRUE(game.waitUntil([&] { return game.scene() == "end_story"; }, 20s));
    EXPECT_GE(game.game.levelConfig.bestScore(lastLevel), 1300);
}

TEST_F(BossFights, TheKingDivesOnlyWhileAToolLiesOnTheField) {
    Boss& boss = meetBoss(3, {{Tool::Saw, 1}});
    const auto deepestWithin = [&](Duration time) {
        double deepest = 0;
        // Stops as soon as he reaches 350, the bottom of his dive; otherwise it gives the greatest
        // y seen in that time.
        game.waitUntil([&] { return (deepest = std::max(deepest, boss.position.y)) == 350; }, time);
        return deepest;
    };
    boss.hits = 121;
    EXPECT_EQ(deepestWithin(15s), 100);

    // The saw is laid while he is above the screen, so that he finds it when he comes back.
    ASSERT_TRUE(game.waitUntil([&] { return boss.position.y == -200; }, 5s));
    game.use(Tool::Saw, {160, 400});
    EXPECT_EQ(deepestWithin(15s), 350);
    EXPECT_TRUE(game.shows("saw_damaged.png"));
    // Diving onto the saw costs him 6 hits, from 121 to 127.
    EXPECT_EQ(boss.hits, 121 + 6);
    // Lets him climb again, so that the end of this dive is not measured as another one.
    game.wait(5s);
    EXPECT_EQ(deepestWithin(15s), 100);
}

TEST_F(BossFights, TheKingStealsAToolUnlessTheGuardIsTouched) {
    meetBoss(3, {{Tool::Bomb, 1}}).hits = 251;
    ASSERT_TRUE(waitToShow("kabseah.png"));
    game.tap(game.drawn("kabseah.png").front().placement.centre);
    game.wait(2s);
    EXPECT_FALSE(game.shows("tool_stolen.png"));

    // The guard comes a second time, and left untouched it gets the tool.
    ASSERT_TRUE(waitToShow("kabseah.png"));
    EXPECT_TRUE(waitToShow("full_red.png", 2s));
    EXPECT_TRUE(game.shows("tool_stolen.png"));
}

TEST_F(BossFights, BeatenWhileWaitingAtAStopTheyStayThereTillTheirFall) {
    // Each comes to rest at a stop from which its loop goes on to the next, where the fall never passes.
    // It is beaten there at a moment when its wait would end before the fight sets it falling.
    struct Case {
        int stage;
        int hits;
        Point stop;
        Duration rest;
        /// After the fight has seen it beaten.
        Duration fallsAfter;
        Point next;
    };
    const auto cases = std::to_array<Case>({
        {1, 0, {220, 340}, 0.5s, 0s, {220, 229}},
        {2, 100, {150, 70}, 2s, 3s, {150, 200}},
        {3, 600, {160, 100}, 3s, 4s, {160, 0}},
    });
    for (const auto& [stage, hits, stop, rest, fallsAfter, next] : cases) {
        Boss& boss = meetBoss(stage);
        boss.hits = hits;
        game.wait(8s);
        const auto restsThereTooLong = [&] {
            // The wait must run out before the fall begins, or the test would prove nothing. In
            // the first case the rest is 0.5 s and the fall comes with the look itself, so more
            // than half a second must remain until then. In the others the 3 or 4 s before the
            // fall already exceed the rest of 2 or 3 s.
            return boss.position == stop && boss.visible && untilTheNextLook() + fallsAfter > rest;
        };
        ASSERT_TRUE(game.waitUntil(restsThereTooLong, 60s)) << stage;
        boss.hits = boss.maxHits - 1;
        game.tap(stop);
        ASSERT_TRUE(boss.isBeaten()) << stage;

        bool wentOn = false;
        // The assignment is meant: it stops the wait and records that the boss reached the next
        // stop, such as y 200 from y 70 for the second one.
        game.waitUntil([&] { return wentOn = boss.position == next; }, 10s);
        EXPECT_FALSE(wentOn) << stage;
    }
}

TEST_F(BossFights, CanBeLeftInTheMiddleOfAnything) {
    const auto stagesAndHits = std::to_array<std::pair<int, int>>(
        {{1, 0}, {1, 260}, {2, 100}, {2, 320}, {2, 350}, {3, 251}, {3, 600}, {3, 650}});
    for (const auto& [stage, hits] : stagesAndHits) {
        // Each pair is left at three moments, every time from a newly opened level. An event in
        // the 5 seconds after that would come from something the old level had left running.
        for (const Duration time : {3.2s, 4.6s, 7.6s}) {
            meetBoss(stage, {{Tool::Bomb, 1}}).hits = hits;
            game.wait(time);
            EXPECT_TRUE(game.leaveAndListen(5s).empty());
        }
    }
}

}  // namespace
}  // namespace zandor
