/*
 * Drives a boss through hits, protection, routes and frame changes in a headless level. Hits
 * arrive in two ways: as taps through the game, and as tools that are either handed straight to
 * the boss or found by its collision check. Most checks depend on game time, so each wait is
 * chosen to fall clearly before or after an expected change.
 */
#include "bugs/boss/boss.h"

#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using Name = PlacedTool::Name;

constexpr Point spot{160, 200};

struct Gadget : PlacedTool {
    explicit Gadget(Name toolName, Point at = spot) : PlacedTool(toolName, at, {20, 20}) {
        canDamagedByBoss = name == Name::Saw || name == Name::fire;
    }
    // The gadgets live on the stack of a test, so being destroyed is just noted here and can still
    // be read afterwards.
    void destroy() override { wrecked = true; }

    bool wrecked = false;
};

class BossTest : public SwarmFixture {
protected:
    // The entry and the single loop both stay at the same point, so the boss can be tapped there
    // at any time.
    Boss& standingBoss(int stage) { return generateBoss(field, stage, Route{spot}, {Route{spot}.wait(1s)}); }
};

TEST_F(BossTest, TakesFingerHitsEvenWhileProtectedButNotPausedHiddenOrWithATool) {
    Boss& boss = standingBoss(1);
    const Handle<Bug> beneath = game.spawn(lBugT1, spot);
    boss.protect(5s);
    // One tap does two things: it counts against the protected boss and goes on to kill the bug
    // beneath. The three attempts further down, made in a pause, on a hidden boss and with the
    // knife, leave the count at 1.
    game.tap(spot);
    EXPECT_EQ(boss.hits, 1);
    EXPECT_FALSE(beneath);

    field.pauseGame();
    game.tap(spot);
    field.resumeGame();
    boss.visible = false;
    game.tap(spot);
    boss.visible = true;
    game.use(Tool::Knife, spot);
    EXPECT_EQ(boss.hits, 1);
}

TEST_F(BossTest, AToolsHitProtectsItFromTheNext) {
    struct Case {
        int stage;
        Name first;
        Name second;
        int hits;
    };
    // The sums show which second hits get through. At stage 1 the fire's 8 shuts out the saw but
    // not the poison's 5, and at stage 2 the laser's 15 follows the hammer's 2. At stage 3 the
    // fire still counts after the saw, 6 + 8, yet the saw does not after the spray.
    const auto cases = std::to_array<Case>({
        {1, Name::fire, Name::Saw, 8},
        {1, Name::fire, Name::Poison, 8 + 5},
        {2, Name::hammer, Name::laser, 2 + 15},
        {3, Name::Saw, Name::fire, 6 + 8},
        {3, Name::bombcircle, Name::Poison, 10},
        {3, Name::Spray, Name::Saw, 2},
    });
    for (const auto& [stage, firstName, secondName, hits] : cases) {
        Boss& boss = standingBoss(stage);
        Gadget first{firstName};
        Gadget second{secondName};
        boss.bossAffected(first);
        boss.bossAffected(second);
        EXPECT_EQ(boss.hits, hits);
        // At stage 3 a saw or fire is wrecked even when its hit does not count, as in the last
        // row.
        EXPECT_EQ(second.wrecked, stage == 3 && second.canDamagedByBoss) << hits;
    }
}

TEST_F(BossTest, OnlyTheFirstOverlappingToolCountsAndTheProtectionWaitsOutAPause) {
    Boss& boss = standingBoss(1);
    Gadget farOff{Name::laser, {160, 400}};
    Gadget saw{Name::Saw};
    Gadget poison{Name::Poison};
    // The laser is first in the table but 200 points below the boss, so it is passed over. The saw
    // then gives 6, and the poison would have made it 11.
    for (Gadget* tool : {&farOff, &saw, &poison}) field.BossToolsTable.add(*tool);

    boss.checkBossCollision();
    EXPECT_EQ(boss.hits, 6);
    pauseFor(5s);
    // The 5 s of the pause do not use up the protection: it still holds after 2.85 s of play and
    // is over at 3.15 s.
    game.wait(2.85s);
    EXPECT_TRUE(boss.isProtected());
    EXPECT_EQ(boss.alpha, 0);
    game.wait(0.3s);
    EXPECT_FALSE(boss.isProtected());
    EXPECT_EQ(boss.alpha, 1);
}

TEST_F(BossTest, FinishesItsLoopBeforeANewOneAndItsLegOnceBeaten) {
    std::vector<std::pair<char, int>> log;
    const Duration start = game.platform.clock.now();
    const auto note = [&](char stop) {
        return [&, stop] { log.emplace_back(stop, std::lround((game.platform.clock.now() - start) / 1s)); };
    };
    // Speeds are in points per millisecond, and a stop's action runs on arrival, before its wait.
    // The entry takes 1 s waiting, 1 s for 100 points and 2 s waiting, so 'a' comes at 4 s.
    // Another 1 s of waiting and 2 s for 200 points put 'b' at 7 s, and its 3 s wait leads to 'c'
    // at 10 s.
    Boss& boss =
        generateBoss(field, 1, from(0, 0).wait(1s).to(0, 100, 0.1).wait(2s),
                     {from(0, 100).wait(1s).then(note('a')).to(200, 100, 0.1).wait(3s).then(note('b'))});
    game.wait(5s);
    // It will not stand on this loop's first stop, so it neither goes nor waits there.
    boss.flight.AllLoopsList = {from(0, 0).wait(9s).then(note('c')).to(200, 300, 0.1).then(note('d'))};
    game.wait(6s);
    // This is at 11 s, halfway along the leg of 200 points that began at 10 s. The boss still
    // reaches its end, but 'd' must not be logged.
    boss.hits = boss.maxHits;
    game.wait(20s);

    EXPECT_THAT(log, ElementsAre(std::pair{'a', 4}, std::pair{'b', 7}, std::pair{'c', 10}));
    EXPECT_EQ(boss.position, (Point{200, 300}));
}

TEST_F(BossTest, KeepsItsBeatenLookEvenIfItWasBreeding) {
    Boss& boss = standingBoss(1);
    boss.doGenerateEffect();
    game.wait(1s);
    EXPECT_THAT(boss.currentImage(), testing::HasSubstr("move"));
    boss.doGenerateEffect();
    // The breeding begun just before would normally end by putting the walking frames back, as the
    // first half shows. It must not do so over the beaten look.
    boss.ChangeBossFramesToAffected();
    game.wait(1s);
    EXPECT_THAT(boss.currentImage(), testing::HasSubstr("affected"));
}

TEST_F(BossTest, AResumeStartsItsFramesAgainFromTheFirstWhileItBreedsAndAfter) {
    Boss& boss = standingBoss(1);
    boss.doGenerateEffect();
    game.wait(0.25s);
    ASSERT_EQ(boss.currentImage(), "boss1_generate2.png");
    pauseFor(1s);
    // The 0.25 s bred before the pause are forgotten: 0.1 s after the resume it is on the first
    // frame again, and the breeding is over within 0.4 s of it.
    game.wait(0.1s);
    EXPECT_EQ(boss.currentImage(), "boss1_generate1.png");
    game.wait(0.3s);
    EXPECT_EQ(boss.currentImage(), "boss1_move1.png") << "it has bred once";

    game.wait(0.2s);
    ASSERT_EQ(boss.currentImage(), "boss1_move2.png");
    pauseFor(1s);
    game.wait(0.1s);
    EXPECT_EQ(boss.currentImage(), "boss1_move1.png");
}

}  // namespace
}  // namespace zandor
