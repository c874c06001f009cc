/*
 * Plays out the life of a tank: it drives down the screen, costs lives if it gets through, and can
 * be wrecked by taps and tools or turned back by a spy. The tests follow it by its direction, its
 * remaining hits and the images shown. By default it drives in steps of 20 points, each taking
 * half a second, and many of the waits rest on that.
 */
#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

using testing::ElementsAre;

class TankTest : public SwarmFixture {
protected:
    // Holds every tool that the tests of this fixture use; the numbers limit how often each can be
    // used.
    TankTest() : SwarmFixture({{Tool::Hammer}, {Tool::Laser, 2}, {Tool::Mine, 1}, {Tool::SpyBug, 2}}) {}

    Handle<Tank> addTank(Point at, TankSpeeds speeds = {}) {
        level.tanks.addBox(at, speeds);
        // The box just added is the last in the table.
        return *level.tanks.movingBoxs().back();
    }

    bool waitFor(const Handle<Tank>& tank, Tank::Direction direction) {
        return game.waitUntil([&] { return tank->direction() == direction; }, 10s);
    }
};

TEST_F(TankTest, OneThatGetsThroughCostsFourLivesAndHoldsUpTheWinTillThen) {
    // One more than the tank takes, so the level can still be won afterwards.
    field.lives.setLives(5);
    const Handle<Tank> tank = addTank({160, -200});
    level.winCheck.startCheckingIfWon(1s);
    game.wait(10s);
    pauseFor(5s);
    // From y -200 the tank leaves the screen at 580, after 39 steps or 19.5 s. This is 19.4 s of
    // play, as the pause does not count, and the win check has been held up all that time.
    game.wait(9.4s);
    EXPECT_EQ(field.lives.count(), 5);
    EXPECT_TRUE(field.gameIsActive());

    game.wait(0.2s);
    EXPECT_EQ(field.lives.count(), 1);
    EXPECT_FALSE(tank);
    EXPECT_FALSE(game.shows("tank_shadow.png"));
    game.wait(1s);
    EXPECT_TRUE(game.shows("win_dialog.png"));
}

TEST_F(TankTest, TwentyTapsWreckItAndItShieldsTheBugsBeneathTillThen) {
    const Point at{160, 250};
    const Handle<Tank> tank = addTank(at);
    const Handle<Bug> bug = game.spawn(lBugT1, at);
    // Nine taps, and a tenth in the pause that is not counted, leave it one short of the ten at
    // which it looks damaged.
    for (int tap = 0; tap < 9; ++tap) game.tap(at);
    field.pauseGame();
    game.tap(at);
    field.resumeGame();
    EXPECT_TRUE(game.shows("tank_move_1.png"));
    game.tap(at);
    EXPECT_TRUE(game.shows("tank_affected_1.png"));

    for (int tap = 0; tap < 10; ++tap) game.tap(at);
    EXPECT_TRUE(game.shows("tank_destroyed.png"));
    EXPECT_TRUE(level.tanks.empty());
    EXPECT_EQ(score(), 20);
    EXPECT_TRUE(bug);

    // The wreck is still fading but no longer shields, so this tap reaches the bug.
    game.tap(at);
    EXPECT_FALSE(bug);
    game.wait(3.1s);
    EXPECT_FALSE(tank);
}

TEST_F(TankTest, TheHammerHitsItAndTheBugsBeneath) {
    const Handle<Tank> tank = addTank({160, 200});
    const Handle<Bug> bug = game.spawn(lBugT1, {160, 200});
    game.use(Tool::Hammer, {160, 200});
    game.wait(0.2s);
    // The count runs down from 20, so 19 means a single hit.
    EXPECT_EQ(tank->hits(), 19);
    EXPECT_FALSE(bug);
}

TEST_F(TankTest, OnlyTheFirstLaserHurtsItAndAMineWrecksIt) {
    const Handle<Tank> tank = addTank({160, -50}, {.speed = 5});
    game.use(Tool::Laser, {160, 60});
    game.use(Tool::Mine, {160, 330});
    game.wait(20s);
    // The first laser has taken ten of the twenty hits. The second must leave the other ten alone,
    // so that it is the mine that ends the tank.
    EXPECT_EQ(tank->hits(), 10);

    game.use(Tool::Laser, {160, 260});
    game.wait(8s);
    EXPECT_FALSE(field.BossToolsTable.empty());
    EXPECT_EQ(tank->hits(), 10);

    EXPECT_TRUE(waitFor(tank, Tank::Direction::FIXED));
    EXPECT_EQ(game.timesPlayed(Sound::bomb), 1);
}

TEST_F(TankTest, ASpyTurnsItAndItCrushesTheCrawlersOnItsWayBack) {
    const Handle<Tank> tank = addTank({100, 300});
    game.choose(Tool::SpyBug);
    ASSERT_TRUE(waitFor(tank, Tank::Direction::Stationary));
    // The points are given when the spy arrives, and turning round adds none.
    EXPECT_EQ(score(), 20);
    pauseFor(1s);
    ASSERT_TRUE(waitFor(tank, Tank::Direction::up));
    EXPECT_TRUE(swarm.empty());
    EXPECT_EQ(score(), 20);

    game.tap(tank->position);
    // On its way back the tank takes no harm from taps.
    EXPECT_EQ(tank->hits(), 20);
    // Placed in its way, 150 points above where it was turned. The iron bug is crushed, while the
    // flyer and the toy are spared.
    for (const BugKind& kind : BugKinds{ironBug, fly, toyBug}) swarm.newBug(kind, {100, 150});
    EXPECT_TRUE(game.waitUntil([&] { return !tank; }, 20s));
    EXPECT_THAT(kindsAlive(), ElementsAre("fly", "toyBug"));
    EXPECT_EQ(field.lives.count(), 4);
}

TEST_F(TankTest, APauseEndsItsStepAndTheResumeStartsAWholeOneIfItDrives) {
    // Its step to 560 is cut at 550, and the whole step from there ends off the bottom, at 570.
    field.lives.setLives(10);
    const Handle<Tank> tank = addTank({160, 540});
    game.wait(0.25s);
    // Had the old step simply gone on, the tank would have reached 560 after 0.25 s and left the
    // screen 0.5 s later. Starting a whole step from 550 takes it off after 0.5 s, between the two
    // checks below.
    pauseFor(1s);
    EXPECT_THAT(tank->position, IsAbout(Point{160, 550}));
    game.wait(0.45s);
    EXPECT_EQ(field.lives.count(), 10);
    game.wait(0.1s);
    EXPECT_EQ(field.lives.count(), 6);

    // One that a spy is walking into, or that is turning about, stays put.
    const Handle<Tank> turning = addTank({100, 300});
    game.choose(Tool::SpyBug);
    ASSERT_TRUE(waitFor(turning, Tank::Direction::Stationary));
    const double stop = turning->position.y;
    pauseFor(1s);
    ASSERT_TRUE(waitFor(turning, Tank::Direction::rotating));
    pauseFor(1s);
    game.wait(1s);
    EXPECT_EQ(turning->direction(), Tank::Direction::rotating);
    EXPECT_EQ(turning->position.y, stop);
}

TEST_F(TankTest, EachSpyIsSentToTheLowestTankOnTheScreenThatHasNone) {
    for (const Point at : {Point{70, 100}, {240, 200}, {150, -50}}) addTank(at);
    // Each call also marks its tank as taken, so the answers differ: first the one at y 200, then
    // the one at y 100. The third tank is still above the screen, and the 160 returned belongs to
    // no tank.
    for (const double x : {240, 70, 160}) EXPECT_EQ(level.tanks.getMaxTankPosition().x, x);
}

TEST(Tank, WrecksTheSawTheFireAndTheTower) {
    const auto cases =
        std::to_array<std::pair<Tool, const char*>>({{Tool::Saw, "saw_damaged.png"},
                                                     {Tool::Fire, "fire_damaged.png"},
                                                     {Tool::Electricity, "battery_damaged.png"}});
    HeadlessGame game;
    for (const auto& [tool, wreck] : cases) {
        Level& level = game.openEmptyLevel({{tool, 1}});
        game.use(tool, {160, 250});
        level.tanks.addBox({160, 100});
        EXPECT_TRUE(game.waitUntil([&] { return level.field.BossToolsTable.empty(); }, 3s)) << wreck;
        EXPECT_TRUE(game.shows(wreck)) << wreck;
    }
}

TEST(Tank, TheLevelCanBeLeftAtAnyPointOfItsTurn) {
    HeadlessGame game;
    // The moments are spread out, so that the level is left at different stages of the spy's walk
    // and the tank's turn.
    for (const Duration time : {0.1s, 1.0s, 2.5s, 5.0s}) {
        game.openEmptyLevel({{Tool::SpyBug, 1}}).tanks.addBox({160, 200});
        game.choose(Tool::SpyBug);
        game.wait(time);
        EXPECT_TRUE(game.leaveAndListen(5s).empty());
    }
}

TEST(Tank, TheLevelCanBeLeftWhileItsWreckFades) {
    HeadlessGame game;
    // The wreck is gone after about 3 s, so these are just after its start and just before its
    // end.
    for (const Duration time : {0.1s, 2.9s}) {
        game.openEmptyLevel().tanks.addBox({160, 200});
        for (int tap = 0; tap < 20; ++tap) game.tap({160, 200});
        game.wait(time);
        EXPECT_TRUE(game.shows("tank_destroyed.png"));
        EXPECT_TRUE(game.leaveAndListen(5s).empty());
    }
}

}  // namespace
}  // namespace zandor
