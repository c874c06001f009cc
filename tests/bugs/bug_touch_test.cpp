/*
 * Covers what a touch does to the various kinds of bug, and what follows a death: remains, sounds,
 * points and young. A test puts bugs into an empty level, touches them with the chosen tool, and
 * then reads the swarm, the drawn images and the recorded events. A handle turns false once its
 * bug is gone, which is how most deaths are seen.
 */
#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;
using BugTouch = SwarmFixture;

constexpr Point spot{160, 100};

TEST_F(BugTouch, EachKindTakesItsHitsAndShowsThem) {
    struct Case {
        const BugKind& kind;
        std::vector<std::string> looksAfterTaps;
        std::string remains;
    };
    // A kind needs one tap more than it has looks listed, so lBugT1 dies at the first and ironBug
    // at the third.
    for (const auto& [kind, looks, remains] : {Case{lBugT1, {}, "smashed.png"},
                                               {mBug, {"spider_hit1_"}, "smashed.png"},
                                               {ironBug, {"iron_hit1_", "iron_hit2_"}, "smashed_2.png"},
                                               {mBugT2, {"rounded"}, "smashed.png"},
                                               {fly_2h, {"daboor_walk_"}, "smashed.png"}}) {
        SCOPED_TRACE(kind.name);
        const Handle<Bug> bug = game.spawn(kind, spot);
        for (const std::string& look : looks) {
            // Aims at where the bug is now, since a hit may have moved it.
            game.tap(bug->position);
            ASSERT_TRUE(bug);
            EXPECT_THAT(bug->currentImage(), StartsWith(look));
        }
        game.tap(bug->position);
        EXPECT_FALSE(bug);
        EXPECT_TRUE(game.shows(remains));
        game.wait(2s);
        EXPECT_FALSE(game.shows(remains));
    }
    // One point for each of the five kills, however many taps it took.
    EXPECT_EQ(score(), 5);
    EXPECT_EQ(game.timesPlayed(Sound::smashed), 5);
}

TEST_F(BugTouch, AFrozenBugShattersAtOnceButNotDuringAPause) {
    const Handle<Bug> bug = game.spawn(ironBug, spot);
    // Unfrozen, this kind takes three taps; frozen, one is enough.
    bug->freeze();
    field.pauseGame();
    game.tap(spot);
    EXPECT_TRUE(bug);
    field.resumeGame();
    game.tap(spot);
    EXPECT_FALSE(bug);
    EXPECT_EQ(game.timesPlayed(Sound::iceSmash), 1);
}

TEST_F(BugTouch, AToyOnlySqueaksAndShieldsWhatIsBeneathIt) {
    // A step time of an hour keeps both bugs where they are through the waits, so each tap lands
    // on the pair.
    game.spawn(lBugT1, spot, 1h);
    game.spawn(toyBug, spot, 1h);
    game.tap(spot);
    // Comes at once after the first tap and adds no second squeak; half a second later a tap is
    // heard again.
    game.tap(spot);
    EXPECT_EQ(game.timesPlayed(Sound::toy), 1);
    game.wait(0.5s);
    game.tap(spot);
    EXPECT_EQ(game.timesPlayed(Sound::toy), 2);
    EXPECT_THAT(kindsAlive(), ElementsAre("lBugT1", "toyBug"));
}

TEST_F(BugTouch, TheKnifeCutsOnlySoftCrawlers) {
    field.selection.setEnabledTool(Tool::Knife);
    Point at{40, 100};
    for (const BugKind& kind : BugKinds{lBugT1, fly, toyBug, ironBug, smokeBug}) {
        game.spawn(kind, at);
        game.tap(at);
        // The knife is tried both as a tap and as a stroke at the same point. The two together
        // sound just once on the iron bug.
        game.touch(TouchPhase::moved, at);
        at.x += 60;
    }
    EXPECT_THAT(kindsAlive(), ElementsAre("fly", "toyBug", "ironBug"));
    EXPECT_EQ(game.timesPlayed(Sound::ironHit), 1);
}

TEST_F(BugTouch, ASnailSmokesUnlessTheCapsuleKillsIt) {
    field.selection.setEnabledTool(Tool::Capsule);
    game.spawn(smokeBug, spot);
    game.tap(spot);
    EXPECT_TRUE(swarm.empty());
    EXPECT_FALSE(game.shows("fog1.png"));

    field.selection.setEnabledTool(Tool::Finger);
    game.spawn(smokeBug, spot);
    game.tap(spot);
    EXPECT_TRUE(game.shows("fog1.png"));
    EXPECT_EQ(game.timesPlayed(Sound::smoke), 1);
}

TEST_F(BugTouch, ACanLetsOutAnIronBugForNoPointsUnlessFrozen) {
    // Freezing makes the can die whole, with no iron bug left behind, and brings the single point
    // that the later score check finds. The unfrozen can adds none.
    game.spawn(sardeen, {60, 100})->freeze();
    game.tap({60, 100});
    EXPECT_TRUE(swarm.empty());
    EXPECT_EQ(game.drawn("sardeen_iron_smashed.png").at(0).placement.size, (Size{69, 57}));

    game.spawn(sardeen, spot);
    game.tap(spot);
    EXPECT_THAT(kindsAlive(), ElementsAre("ironBug"));
    EXPECT_EQ(score(), 1);
}

TEST_F(BugTouch, AMothersYoungRunOffOrAreScoredWithHer) {
    // Kills at this height count double. A frozen mother scores 2, and her six young die with her
    // for 2 each, making 14. The unfrozen mother adds 2 more, and her young are left alive and
    // unscored.
    const Point inDoubleBand{160, 300};
    game.spawn(motherBug6Childs, inDoubleBand)->freeze();
    game.tap(inDoubleBand);
    EXPECT_TRUE(swarm.empty());
    EXPECT_EQ(score(), 2 + 12);

    game.spawn(motherBug, inDoubleBand);
    game.tap(inDoubleBand);
    EXPECT_EQ(score(), 14 + 2);
    EXPECT_THAT(kindsAlive(), Each("child2Bug"));
    EXPECT_THAT(swarm.getActiveBugsTable().at(1)->position, IsAbout(Point{145, 264.5}));

    game.wait(5s);
    std::vector<double> exits;
    for (const Escaped& child : game.all<Escaped>()) exits.push_back(child.position.x);
    // Each would also accept an empty list, so these four exits are what prove that four young ran
    // off.
    EXPECT_THAT(exits, testing::UnorderedElementsAre(50, 100, 170, 220));
}

// Two tools can reach one bug in the same moment, and a bug can be killed on its last step out.
TEST_F(BugTouch, ABugDiesOrEscapesOnlyOnce) {
    // A removed bug lives on until the moment is over, as it would inside a contact or a touch.
    Bug& mother = *game.spawn(motherBug, {160, 300});
    swarm.destroyBugCompletely(mother);
    swarm.destroyBugCompletely(mother);
    swarm.removeEscapedBug(mother);
    // Ends the moment, after which the young are in the swarm. The score of 2, the four young and
    // the untouched 4 lives show that the second kill and the escape had no effect.
    game.platform.settle();
    EXPECT_EQ(score(), 2);
    EXPECT_THAT(kindsAlive(), ElementsAre("child2Bug", "child2Bug", "child2Bug", "child2Bug"));
    EXPECT_EQ(field.lives.count(), 4);
    EXPECT_EQ(game.all<Killed>().size(), 1U);
    EXPECT_TRUE(game.all<Escaped>().empty());
}

TEST_F(BugTouch, AWormLeftCurledGetsItsHitBackAndWalksOn) {
    const Handle<Bug> worm = game.spawn(mBugT2, spot);
    game.tap(spot);
    game.wait(1s);
    pauseFor(5s);
    // That makes 2.9 s of play since the tap, with the pause left out, and the worm is still
    // curled. At 3.5 s it has uncurled, has both hits again and has moved on by 20 points.
    game.wait(1.9s);
    EXPECT_THAT(worm->position, IsAbout(Point{160, 75}));
    game.wait(0.6s);
    EXPECT_EQ(worm->hits, 2);
    EXPECT_THAT(worm->position, IsAbout(Point{160, 95}));
}

TEST_F(BugTouch, AnInvisibleBugCanBeHitWhileItIsNotSeen) {
    const Handle<Bug> bug = game.spawn(invisibleBug, spot);
    game.wait(750ms);
    EXPECT_EQ(bug->alpha, 0);
    game.wait(750ms);
    EXPECT_EQ(bug->alpha, 1);
    // By the same rhythm as above, 0 at 750 ms and 1 at 1500 ms, the bug is out of sight again at
    // 2250 ms.
    game.wait(750ms);
    game.tap(bug->position);
    EXPECT_FALSE(bug);
}

}  // namespace
}  // namespace zandor
