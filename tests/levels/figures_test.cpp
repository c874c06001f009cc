#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/paths/paths.h"
#include "drive/headless_game.h"
#include "levels/scripted_levels.h"

namespace zandor {
namespace {

/// Closer than this, two bugs overlap and one finger takes both.
constexpr double clearGap = 18;

/// Where the k-th bug of a file is, `since` after its release; none before its birth or after its escape.
std::optional<Point> placeOf(const PathRelease& file, int k, Duration since) {
    const auto& points = file.path.points;
    const double steps = (since - file.pace.every * (k + 1)) / file.pace.speed;
    if (steps < 0 || steps >= static_cast<double>(points.size() - 1)) return std::nullopt;
    const auto step = static_cast<std::size_t>(steps);
    return points[step] + (points[step + 1] - points[step]) * (steps - static_cast<double>(step));
}

double closestApproach(const PathRelease& one, const PathRelease& other) {
    const auto walk = [](const PathRelease& file) {
        return file.pace.every * file.pace.count +
               file.pace.speed * static_cast<double>(file.path.points.size());
    };
    double closest = std::numeric_limits<double>::infinity();
    for (Duration since{}; since < std::max(walk(one), walk(other)); since += 10ms) {
        for (int i = 0; i < one.pace.count; ++i) {
            const auto here = placeOf(one, i, since);
            if (!here) continue;
            for (int j = 0; j < other.pace.count; ++j) {
                if (const auto there = placeOf(other, j, since))
                    closest = std::min(closest, distance(*here, *there));
            }
        }
    }
    return closest;
}

bool isNamed(const BugPath& path) {
    return std::ranges::find(named_paths, &path) != named_paths.end();
}

/// Two files of one figure set off together and keep one pace.
bool walkInStep(const PathRelease& one, const PathRelease& other) {
    return &one.path != &other.path && one.pace.speed == other.pace.speed &&
           one.pace.every == other.pace.every;
}

void expectApart(const PathRelease& one, const PathRelease& other, Duration time) {
    EXPECT_GE(closestApproach(one, other), clearGap)
        << one.path.name << " and " << other.path.name << " at " << time.count() << " ms";
}

class EveryLevelsFigures : public testing::TestWithParam<std::string> {};

// Named paths that set off at one moment, in step, are drawn as one figure; its bugs must pass each other,
// or a single tap kills two and the figure is a blur.
TEST_P(EveryLevelsFigures, KeepTheBugsThatSetOffTogetherInStepApart) {
    HeadlessGame game;
    ASSERT_TRUE(runUntouched(game, GetParam()));

    std::map<Duration, std::vector<PathRelease>> releasesAt;
    for (const Event& event : game.events) {
        const auto* release = std::get_if<Release>(&event.what);
        const auto* file = release ? std::get_if<PathRelease>(release) : nullptr;
        if (file && isNamed(file->path)) releasesAt[event.time].push_back(*file);
    }
    for (const auto& [time, files] : releasesAt) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (walkInStep(files[i], files[j])) expectApart(files[i], files[j], time);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Story, EveryLevelsFigures, testing::ValuesIn(scriptedLevels()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace zandor
