/*
 * Checks how tools fare against bosses and tanks: the damage they deal, what protection stops, and
 * which tools get wrecked in turn. Two helpers place the targets, one holding a boss still and the
 * other sending a tank from a given point. The tests then use tools, let time pass and read hits,
 * pictures and sounds.
 */
#include <gmock/gmock.h>

#include "bugs/boss/boss.h"
#include "tools/tool_player.h"

namespace zandor {
namespace {

using enum Tool;

Boss& standBoss(ToolPlayer& player, int stage) {
    // The route waits a minute at one point and then moves a single unit, so the boss stays at
    // (160, 200) for longer than these tests run.
    const Route stay = from(160, 200).wait(60s).to(160, 201);
    Boss& boss = generateBoss(player.field(), stage, stay, {stay});
    boss.flight.stop();
    return boss;
}

Handle<Tank> sendTank(ToolPlayer& player, Point at) {
    player.level()->tanks.addBox(at);
    // Relies on addBox putting the new tank at the end of the list.
    return *player.level()->tanks.movingBoxs().back();
}

TEST(ToolsOnABoss, EachDealsItsDamageOnce) {
    const std::vector<std::pair<Tool, int>> damage{{Hammer, 2}, {Racket, 0}, {Knife, 0},       {Bomb, 10},
                                                   {Fire, 8},   {Saw, 6},    {Mine, 15},       {Poison, 5},
                                                   {Laser, 15}, {Spray, 2},  {Electricity, 8}, {Net, 0}};
    for (const auto& [tool, hits] : damage) {
        // A new player and boss for each tool keep the damage from adding up.
        ToolPlayer player({{tool, 1}});
        const Boss& boss = standBoss(player, 1);
        player.use(tool);
        // Long enough for a second hit to show: a bomb that struck twice would give 20 and not 10.
        player.wait(2s);
        EXPECT_EQ(boss.hits, hits) << toolName(tool);
    }
}

TEST(ToolsOnABoss, OnlyPoisonGetsThroughItsProtectionAndAMineStaysArmed) {
    ToolPlayer player({{Mine, 1}, {Poison, 1}, {Electricity, 1}});
    Boss& boss = standBoss(player, 1);
    boss.protect(5s);
    for (const Tool tool : {Mine, Poison, Electricity}) player.use(tool);
    player.wait(1s);

    // The 5 is the poison's damage alone; with the mine's 15 and the electricity's 8 it would be
    // 28. The protection lasts 5 s, so it still holds after this wait of 1 s.
    EXPECT_EQ(boss.hits, 5);
    EXPECT_EQ(player.timesPlayed(Sound::bomb) + player.timesPlayed(Sound::tower), 0);
    EXPECT_FALSE(player.shows("poison.png"));
}

TEST(HeavyTargets, TanksAndTheLastBossWreckFiresSawsAndTowers) {
    const std::vector<std::pair<Tool, std::string>> wrecks{
        {Fire, "fire_damaged.png"}, {Saw, "saw_damaged.png"}, {Electricity, "battery_damaged.png"}};
    for (const auto& [tool, wreck] : wrecks) {
        SCOPED_TRACE(wreck);
        for (const bool byBoss : {false, true}) {
            // Two charges, so that one is left to make the icon ready after the other has been
            // wrecked.
            ToolPlayer player({{tool, 2}});
            player.use(tool);
            if (byBoss) {
                standBoss(player, 3);
            } else {
                sendTank(player, {160, 20});
                sendTank(player, {160, 20});  // Two wreckers in one step leave one wreck.
            }
            ASSERT_TRUE(player.waitUntil([&] { return player.shows(wreck); }, 5s));

            EXPECT_EQ(player.count(wreck), 1);
            EXPECT_TRUE(player.field().BossToolsTable.empty());
            EXPECT_TRUE(player.icon(tool).isReady());
            player.wait(7.1s);
            EXPECT_FALSE(player.shows(wreck));
        }
    }
}

TEST(ToolsOnATank, OnlyTheHammerTheLaserAndTheMineHurtIt) {
    ToolPlayer player({{Hammer}, {Bomb, 1}, {Laser, 1}, {Mine, 1}});
    const Handle<Tank> tank = sendTank(player, {160, 60});
    player.use(Hammer, tank->position);
    EXPECT_EQ(player.count("crutch1.png"), 1);
    player.use(Bomb, {260, 100});
    player.wait(1s);
    // A tank's hits go down, unlike a boss's, which go up from zero. The bomb has had its second
    // to act and the number is 19; the laser and the mine then take 10 together, which leaves 9.
    EXPECT_EQ(tank->hits(), 19);

    player.use(Laser, {160, 220});
    player.use(Mine, {160, 350});
    player.wait(3s);
    EXPECT_EQ(tank->hits(), 9);

    EXPECT_TRUE(player.waitUntil([&] { return tank->direction() == Tank::Direction::FIXED; }, 3s));
    EXPECT_FALSE(player.shows("mine1.png") || player.shows("mine2.png"));
}

TEST(Spy, GoesToTheLowestTankThatHasNoneAndElseDownTheMiddle) {
    ToolPlayer player({{SpyBug, 3}});
    const Handle<Tank> upper = sendTank(player, {60, 100});
    const Handle<Tank> lower = sendTank(player, {260, 200});
    for (int spy = 0; spy < 3; ++spy) player.tapIcon(SpyBug);

    std::vector<double> lanes;
    for (const Release& release : player.all<Release>())
        lanes.push_back(std::get<LineRelease>(release).start.x);
    // Larger y is lower on the screen, so the tank at y 200 gets the first spy in its lane, 260.
    // The second goes to the other tank at 60, and the third, with no tank left to serve, to the
    // middle at 160.
    EXPECT_THAT(lanes, testing::ElementsAre(260, 60, 160));

    player.wait(6s);
    EXPECT_EQ(upper->direction(), Tank::Direction::up);
    EXPECT_EQ(lower->direction(), Tank::Direction::up);
}

}  // namespace
}  // namespace zandor
