#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/time/duration.h"

namespace zandor {

/// Turns real time into steps of the game's clock, at the same rate however often it is asked.
class Pacer {
public:
    using RealTime = std::chrono::steady_clock::time_point;

    /// Time beyond this many steps is let go, so that a stall is not followed by a burst.
    static constexpr int mostStepsAtOnce = 5;

    explicit Pacer(RealTime start) : next_(start) {}

    int takeStepsDue(RealTime now) {
        if (now < next_) return 0;
        const std::int64_t due = 1 + (now - next_) / step;
        next_ += due * step;
        return static_cast<int>(std::min<std::int64_t>(due, mostStepsAtOnce));
    }

    [[nodiscard]] RealTime nextStep() const { return next_; }

private:
    static constexpr auto step = std::chrono::nanoseconds{1s} / stepsPerSecond;

    RealTime next_;
};

}  // namespace zandor
