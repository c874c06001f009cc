#pragma once

#include <optional>
#include <variant>

#include "bugs/bug_kinds.h"
#include "bugs/route.h"

namespace zandor {

struct BugPath;

/// `count` bugs, the first after `every` and the others at that interval, each taking `speed` a step.
struct Pace {
    int count = 1;
    Duration speed = high;
    Duration every = 0ms;
};

/// The same for a route, which sets its own speeds.
struct RoutePace {
    int count = 1;
    Duration every = 0ms;
    /// Each brings a cover, and leaves it where the route says `drop`.
    bool carrier = false;
};

struct PathRelease {
    const BugKind& kind;
    const BugPath& path;
    Pace pace;
};

struct LineRelease {
    const BugKind& kind;
    Point start;
    Pace pace;
    /// Without one the bugs walk straight down; with one, `pace.speed` is the time of the whole way.
    std::optional<Point> destination;
    bool fromNest = false;
    /// Beneath the other bugs, as hatchlings are.
    bool lowerLayer = false;
};

struct TwoSpeedRelease {
    const BugKind& kind;
    Point start;
    Pace pace;
    double speedingAtY = 0;
    /// How much less a step takes from there on.
    Duration xSpeed;
};

struct RouteRelease {
    const BugKind& kind;
    DelayPoints points;
    RoutePace pace;
};

/// One jumper, at once.
struct JumperRelease {
    const BugKind& kind;
    /// 5, 3 or 2.
    int hops = 5;
};

/// One request to a spawner.
using Release = std::variant<PathRelease, LineRelease, TwoSpeedRelease, RouteRelease, JumperRelease>;

}  // namespace zandor
