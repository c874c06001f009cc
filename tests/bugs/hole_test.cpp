/*
 * Follows bugs through a hole: they are drawn to the entrance, vanish for a set time and reappear
 * at one of its exits. Two flags matter here. isHidden is set near the hole while the bug can
 * still be seen, and visible goes false once it is inside. The tests also cover pauses, kinds that
 * are left alone, a death inside and leaving the level midway.
 */
#include "bugs/hole.h"

#include <set>

#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

constexpr Point entrance{100, 100};
constexpr Point wayOut{220, 300};

using HoleTest = SwarmFixture;

TEST_F(HoleTest, ABugWalksInWaitsComesOutAndEscapes) {
    createHole(swarm, entrance, 3s, {wayOut});
    const Handle<Bug> bug = game.spawn(lBugT1, {140, 0});
    ASSERT_TRUE(game.waitUntil([&] { return bug->isHidden; }, 5s));
    // A hidden bug takes no harm from a tap; were it killed, the handle used below would be empty.
    game.tap(bug->position);
    pauseFor(2s);
    ASSERT_TRUE(game.waitUntil([&] { return !bug->visible; }, 2s));
    EXPECT_THAT(bug->position, IsAbout(entrance));

    game.wait(1s);
    pauseFor(5s);
    // 1 s and 1.9 s make 2.9 s inside, just short of the hole's 3 s, since the pause does not
    // count. The next 0.2 s carry it past them.
    game.wait(1.9s);
    EXPECT_FALSE(bug->visible);
    game.wait(0.2s);
    EXPECT_TRUE(bug->visible);
    EXPECT_TRUE(bug->canBeHurt());
    EXPECT_LT(distance(bug->position, wayOut), 10);

    game.wait(5s);
    ASSERT_EQ(game.all<Escaped>().size(), 1U);
    EXPECT_EQ(game.all<Escaped>()[0].position.y, 480);
    EXPECT_EQ(field.lives.count(), 3);
}

TEST_F(HoleTest, SwallowsOnlyPlainCrawlers) {
    createHole(swarm, entrance, 3s, {wayOut});
    for (const BugKind& kind : BugKinds{lBugT1, smokeBug, ironBug, fly, toyBug, spyBug, eggyBug, jumberBug}) {
        // All eight stand 40 points from the entrance, so only their kind decides which are taken
        // in.
        swarm.newBug(kind, entrance + Point{40, 0});
    }
    game.wait(1s);
    std::vector<std::string_view> inside;
    for (const Bug* bug : swarm.getActiveBugsTable()) {
        if (!bug->visible) inside.push_back(bug->kind.name);
    }
    EXPECT_THAT(inside, testing::ElementsAre("lBugT1", "smokeBug", "ironBug"));
}

TEST_F(HoleTest, EachBugDrawsItsOwnExitAndOneKilledInsideStaysDead) {
    createHole(swarm, entrance, 3s, {{60, 300}, {260, 300}});
    for (int bug = 0; bug < 12; ++bug) swarm.newBug(ironBug, entrance);
    game.wait(1s);
    // Killed while inside. Had the hole still let it out, 12 bugs would be counted instead of 11.
    swarm.destroyBugCompletely(*swarm.getActiveBugsTable().front());
    game.wait(2.1s);

    std::multiset<bool> cameOutLeft;
    for (const Bug* bug : swarm.getActiveBugsTable()) cameOutLeft.insert(bug->position.x < 160);
    EXPECT_EQ(cameOutLeft.size(), 11U);
    // With an even draw, all 11 would share one side about once in 1024 runs.
    EXPECT_TRUE(cameOutLeft.contains(true) && cameOutLeft.contains(false));
}

TEST_F(HoleTest, ABugThatHasComeOutIsHiddenButNotSwallowedByTheNextCentre) {
    // The exit lies 70 points above the entrance, so the bug must walk down across the centre
    // again. At just over y 200 it has passed it and is still visible, though near enough to be
    // hidden.
    createHole(swarm, {140, 130}, 1s, {{140, 60}});
    const Handle<Bug> bug = swarm.newBug(lBugT1, {140, 130});
    ASSERT_TRUE(game.waitUntil([&] { return bug->isOutFromDist && bug->position.y > 200; }, 6s));
    EXPECT_TRUE(bug->visible && bug->isHidden);
}

TEST(Hole, TheLevelCanBeLeftWithBugsOnTheirWayInAndInside) {
    HeadlessGame game;
    Swarm& swarm = game.openEmptyLevel().swarm;
    createHole(swarm, entrance, 3s, {wayOut});
    // One bug starts on the centre and the other 70 points beside it, so that they are at
    // different stages when the level is left.
    for (const double offset : {0, 70}) swarm.newBug(lBugT1, entrance + Point{offset, 0});
    game.wait(0.3s);
    EXPECT_TRUE(game.leaveAndListen(10s).empty());
}

}  // namespace
}  // namespace zandor
