#pragma once

#include <deque>
#include <vector>

#include "platform/geometry.h"

namespace zandor {

class Platform;

/// One finger, which does one thing at a time and comes down no more often than it is allowed to.
class Hand {
public:
    /// In points a second: across a phone in about half a second.
    static constexpr double dragSpeed = 600;

    Hand(Platform& platform, double touchesPerSecond) : rate(touchesPerSecond), platform_(platform) {}

    /// Lets one step of the game go by, and carries a drag on.
    void step();
    [[nodiscard]] bool isFree() const;

    void tap(Point at);
    /// Comes down on the first point, and lifts on the last.
    void drag(const std::vector<Point>& way);

    /// In touches a second.
    const double rate;

private:
    void press(Point at);

    Platform& platform_;
    /// Each step adds `rate`, and a touch takes a second's worth of steps.
    double rested_ = 0;
    Point finger_;
    std::deque<Point> wayAhead_;
};

}  // namespace zandor
