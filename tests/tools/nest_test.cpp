/*
 * Checks when a visitor makes the nest release its young and which side of the pie shields a bug
 * from taps.
 */
#include "tools/nest.h"

#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

constexpr Point pie{100, 330};

using NestTest = SwarmFixture;

TEST_F(NestTest, ACrawlerStirsItAndThenItRestsForThreeSecondsOfPlay) {
    newNest(swarm, pie, {.children = 2});
    // Gives the total released so far, not what this visitor added, so the last 4 means two more.
    const auto childrenAfter = [&](const BugKind& visitor, Duration time) {
        swarm.newBug(visitor, pie - Point{0, 80});
        game.wait(time);
        return game.all<Release>().size();
    };

    EXPECT_EQ(childrenAfter(fly, 1s), 0U);
    EXPECT_EQ(childrenAfter(lBugT1, 2s), 2U);
    // Longer than the nest's rest: if paused time counted, the next crawler would stir it.
    pauseFor(5s);
    // Neither those who stay on the pie nor its own young stir it again.
    EXPECT_EQ(childrenAfter(lBugT1, 3s), 2U);
    EXPECT_EQ(game.all<Escaped>().size(), 2U);
    EXPECT_EQ(childrenAfter(toyBug, 0.1s), 4U);
}

TEST_F(NestTest, TheFingerCannotReachABugUnderThePie) {
    newNest(swarm, pie, {});
    // Both bugs are 70 from the pie's point, but just the one on the right is covered.
    const Handle<Bug> under = swarm.newBug(lBugT1, pie + Point{70, 0});
    const Handle<Bug> beside = swarm.newBug(lBugT1, pie - Point{70, 0});
    game.tap(under->position);
    game.tap(beside->position);
    EXPECT_TRUE(under);
    EXPECT_FALSE(beside);
}

}  // namespace
}  // namespace zandor
