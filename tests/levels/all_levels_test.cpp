/*
 * Plays every scripted level without touching it and checks that it ends in the win dialog, with
 * the progress marker near its end.
 */
#include <gtest/gtest.h>

#include "drive/headless_game.h"
#include "levels/scripted_levels.h"

namespace zandor {
namespace {

class EveryLevel : public testing::TestWithParam<std::string> {};

// A bug left standing, even a toy, would make the level impossible to win.
TEST_P(EveryLevel, LeftAloneRunsToItsWinWithNothingLeftStanding) {
    HeadlessGame game;
    ASSERT_TRUE(runUntouched(game, GetParam()));
    EXPECT_TRUE(game.shows("win_dialog.png"));
    EXPECT_GE(game.all<Escaped>().size(), 40U) << "it was won before it had really begun";

    const Placement marker = game.drawn("golden_bug.png").at(0).placement;
    // The distance covered by the marker's right edge: with its centre at 100 and a width of 20,
    // that is 110 less the start.
    const double progress = marker.centre.x + marker.size.width / 2 - ProgressBar::startPosition;
    EXPECT_GT(progress, 0.85 * ProgressBar::maxLevelTime);
    // The margin allows for rounding.
    EXPECT_LT(progress, ProgressBar::maxLevelTime + 0.001);
}

INSTANTIATE_TEST_SUITE_P(Story, EveryLevel, testing::ValuesIn(scriptedLevels()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace zandor
