/*
 * Checks how the height of a kill multiplies its points and how points and bugs turn into stars.
 * Each case uses a fresh Score, because points and bug counts add up inside it.
 */
#include "core/field/score.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

TEST(Score, TheBandsDependOnThePlatform) {
    struct Case {
        const char* platform;
        double y;
        int points;
    };
    // One point is scored, so the result is the band's factor. On Linux 230 still belongs to the
    // first band and 230.5 to the second.
    for (const auto& [platform, y, points] : {Case{"Linux", 230, 1},
                                              {"Linux", 230.5, 2},
                                              {"Linux", 360, 2},
                                              {"Linux", 470, 3},
                                              {"iPhone OS", 215, 1},
                                              {"iPhone OS", 216, 2},
                                              {"iPhone OS", 345.5, 3}}) {
        Score score{platform};
        score.updateScore(1, y);
        EXPECT_EQ(score.getPlayerScore(), points) << platform << " at " << y;
    }
}

TEST(Score, StarsComeByPointsForEachBugExceptInTheBigLevels) {
    struct Case {
        int level;
        int points;
        int stars;
    };
    for (const auto& [level, points, stars] :
         {Case{1, 13, 1}, {1, 14, 2}, {1, 21, 2}, {1, 22, 3}, {56, 0, 1}, {20, 0, 3}, {57, 0, 3}}) {
        Score score{"Linux"};
        // With ten bugs, 14 points or 1.4 a bug earn the second star, and 22 the third. Levels 20,
        // 56 and 57 get a fixed rating even with no points. Height 0 keeps the factor at 1.
        for (int bug = 0; bug < 10; ++bug) score.updateNumberOfBugs();
        score.updateScore(points, 0);
        EXPECT_EQ(score.getPlayerRating(level), stars) << points << " points in level " << level;
    }
}

}  // namespace
}  // namespace zandor
