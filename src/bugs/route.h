#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bugs/chance.h"
#include "platform/time/duration.h"

namespace zandor {

/// In points a millisecond: how fast a straight leg is walked when nothing else is said.
inline constexpr double walkingSpeed = 0.05;

/// Where straight walks end, just off the bottom of the screen.
inline constexpr double bottomEdge = 480;

/// The time that the straight way between two points takes.
inline Duration computeChildsSpeed(Point from, Point to, double speed = walkingSpeed) {
    return Duration{distance(from, to) / speed};
}

/// One stop of a route.
struct DelayPoint {
    Point position;
    /// The wait on arrival.
    Duration delay = 0ms;
    /// Of the leg that ends here, in points a millisecond.
    double speed = walkingSpeed;
    /// The bug leaves without turning, and so backs away.
    bool reverse = false;
    /// A carrier puts its load down here.
    bool drop = false;
    /// What a boss does on arrival.
    std::function<void()> action;
};

using DelayPoints = std::vector<DelayPoint>;

/// A route as it is written down: `from(170, 0).to(76, 85, 0.1).wait(3s).to(81, 485, 0.2)`.
/// Each call gives a longer route, so several can share a beginning.
class [[nodiscard]] Route {
public:
    /// `{x, y, wait}`, and after them the speed of the leg that ends here, if it is not the route's pace.
    struct Halt {
        Number x;
        Number y;
        Duration wait = 0ms;
        std::optional<double> speed;
    };

    explicit Route(Spot start) : stops_{{start, {}}} {}

    /// The speed of the legs that follow, where they name none.
    Route pace(double speed) const;
    Route to(Point point) const { return to(point.x, point.y); }
    Route to(Number x, Number y) const { return to(x, y, pace_); }
    Route to(Number x, Number y, double speed) const;
    /// Several stops at once.
    Route via(std::initializer_list<Halt> halts) const;
    /// The same wait at each.
    Route via(const std::vector<Point>& points, Duration wait) const;

    // These speak of the stop named last.
    Route wait(Duration delay) const;
    Route reverse() const;
    Route drop() const;
    Route then(std::function<void()> action) const;

    /// Settles whatever was left to chance.
    [[nodiscard]] DelayPoints draw(Random& random) const;

private:
    struct Stop {
        Spot spot;
        DelayPoint point;
    };

    template <class Value>
    Route withLast(Value DelayPoint::*field, Value value) const;

    std::vector<Stop> stops_;
    double pace_ = walkingSpeed;
};

inline Route from(Number x, Number y) {
    return Route{{x, y}};
}

}  // namespace zandor
