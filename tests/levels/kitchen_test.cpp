#include <gtest/gtest.h>

#include "drive/headless_game.h"

namespace zandor {
namespace {

// The robots are due at the very moment of the first look at the field.
TEST(Kitchen, ClearingTheFloorEarlyDoesNotSpareThePlayerTheLastRobots) {
    HeadlessGame game;
    Level& level = game.openLevel(31);
    level.field.lives.setLives(10'000);
    ASSERT_TRUE(game.waitUntil([&] { return !game.all<WinCheckStarted>().empty(); }, 200s));
    while (!level.swarm.empty()) level.swarm.removeEscapedBug(*level.swarm.getActiveBugsTable().front());

    game.wait(1100ms);

    EXPECT_TRUE(level.field.gameIsActive());
    ASSERT_FALSE(level.swarm.empty());
    EXPECT_EQ(&level.swarm.getActiveBugsTable().front()->kind, &robotBug);
}

}  // namespace
}  // namespace zandor
