/*
 * Holds the hand-made path tables to the rules that the game needs of them. One helper gathers the
 * named paths and those of the grouped sets into a single list, which most tests walk point by
 * point. The last test works on the groups instead, comparing the paths that are released
 * together.
 */
#include "bugs/paths/paths.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zandor {
namespace {

constexpr double escapeLine = 470;

/// In order of group size.
const std::vector<const PathSet*> sets{&single_paths, &path_pairs, &path_triples,
                                       &path_quad,    &path_fives, &path_hex};

// The named paths are copied first and those of the groups appended, so a path that stands in two
// places appears twice here.
std::vector<const BugPath*> everyPath() {
    std::vector<const BugPath*> paths = named_paths;
    for (const PathSet* set : sets) {
        for (const PathGroup& group : *set) paths.insert(paths.end(), group.begin(), group.end());
    }
    return paths;
}

// Compares each point of one path with each of the other, whenever a bug would be there. Two paths
// that cross at different times therefore count as close.
double closestApproach(const BugPath& one, const BugPath& other) {
    double closest = std::numeric_limits<double>::infinity();
    for (const Point a : one.points) {
        for (const Point b : other.points) closest = std::min(closest, distance(a, b));
    }
    return closest;
}

TEST(Paths, EnterFromTheTopOrAnUpperSideAndThenStayWithinReach) {
    constexpr Box screen{0, 0, contentSize.width, contentSize.height};
    constexpr Box approach{-30, -30, 350, 160};
    constexpr Box reach{20, 0, 300, 490};
    const auto withinReach = [&](Point point) { return reach.contains(point); };

    for (const BugPath* path : everyPath()) {
        SCOPED_TRACE(path->name);
        const auto& points = path->points;
        EXPECT_FALSE(screen.contains(points.front()));
        EXPECT_TRUE(approach.contains(points.front()));

        const auto arrival = std::ranges::find_if(points, withinReach);
        // If no point were within reach, the search would give the end, and its distance from the
        // start would fail here. The check below would not notice, as it passes on an empty range.
        EXPECT_LE(arrival - points.begin(), 4);
        EXPECT_TRUE(std::all_of(arrival, points.end(), withinReach));
    }
}

// A bug left standing on the field, a toy above all, would make its level unwinnable.
TEST(Paths, EndOnTheirFirstPointPastTheEscapeLine) {
    for (const BugPath* path : everyPath()) {
        const auto escape = std::ranges::find_if(path->points, [](Point p) { return p.y > escapeLine; });
        // The difference is 0 if the path never gets past the line, and more than 1 if it goes on
        // after crossing it.
        EXPECT_EQ(path->points.end() - escape, 1) << path->name;
    }
}

TEST(Paths, HaveEvenStepsAndNoCorners) {
    for (const BugPath* path : everyPath()) {
        const auto& points = path->points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            SCOPED_TRACE(path->name + ", step " + std::to_string(i));
            // Path bugs spend the same time on every step, so steps of 17 to 18 points keep their
            // pace even.
            EXPECT_NEAR(distance(points[i - 1], points[i]), 17.5, 0.5);
            // A turn needs two steps, and the first has none before it.
            if (i == 1) continue;
            const Degrees turn = heading(points[i - 1], points[i]) - heading(points[i - 2], points[i - 1]);
            // The remainder folds the difference into -180 to 180, so that a change from 350 to 10
            // degrees counts as 20 and not 340.
            EXPECT_LE(std::abs(std::remainder(turn.value, 360)), 55);
        }
    }
}

TEST(Paths, GiveThePlayerTimeWithoutDragging) {
    constexpr Box betweenTheBars{0, 40, contentSize.width, 426};
    for (const BugPath* path : everyPath()) {
        SCOPED_TRACE(path->name);
        const std::size_t steps = path->points.size() - 1;
        // At 200 ms a step, 30 to 48 steps mean 6 to 9.6 s on the way.
        EXPECT_GE(steps, 30U);
        EXPECT_LE(steps, 48U);
        EXPECT_GE(std::ranges::count_if(path->points, [&](Point p) { return betweenTheBars.contains(p); }),
                  22);
    }
}

TEST(Paths, HaveNamesOfTheirOwn) {
    std::set<std::string> names;
    // The insert reports false for a name already there, so a path listed twice fails too.
    for (const BugPath* path : everyPath()) EXPECT_TRUE(names.insert(path->name).second) << path->name;
}

TEST(PathSets, HoldGroupsOfTheirSizeWhosePathsStayApart) {
    std::size_t groupSize = 0;
    for (const PathSet* set : sets) {
        // Relies on the order of the sets: the first holds groups of one and the sixth groups of
        // six.
        ++groupSize;
        EXPECT_GE(set->size(), 8U);
        for (const PathGroup& group : *set) {
            ASSERT_EQ(group.size(), groupSize) << group.front()->name;
            for (std::size_t i = 0; i < group.size(); ++i) {
                // Stopping below i takes each pair once and never compares a path with itself; six
                // paths give 15 pairs.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_GE(closestApproach(*group[i], *group[j]), 30)
                        << group[i]->name << " and " << group[j]->name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zandor
