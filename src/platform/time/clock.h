#pragma once

#include <cstdint>

#include "platform/handle.h"
#include "platform/time/duration.h"

namespace zandor {

class Timeline;

/// The game's own time, which moves in fixed steps and drives every `Timeline`.
///
/// Timers and tweens fire in order of due time, ties in order of creation. During a callback `now()` is
/// that callback's due time, so a chain of timers never drifts by being rounded to steps.
class Clock {
public:
    [[nodiscard]] Duration now() const { return now_; }

    /// Moves on by one step: fires what falls due, moves the tweens and sends any display frame.
    void step();

    /// Fires what is due already, such as a timer of no delay that a touch has just started.
    void settle() { runUntil(now_); }

private:
    friend class Timeline;

    void runUntil(std::chrono::microseconds time);

    std::chrono::microseconds now_{};
    std::int64_t steps_ = 0;
    std::uint64_t jobsMade_ = 0;
    std::vector<Timeline*> timelines_;
};

}  // namespace zandor
