#pragma once

#include "platform/time/timeline.h"

namespace zandor {

/// The timers of one level: they stand still while it is paused, and end with it.
class TimerClass {
public:
    explicit TimerClass(Timeline& play) : timeline_(Timeline::within(play)) {}

    /// Calls back every `delay`, `iterations` times or `forever`. The task can pause and cancel it.
    Task performAfterDelay(Duration delay, Timeline::Callback callback, int iterations = 1) {
        return timeline_.every(delay, std::move(callback), iterations);
    }

private:
    Timeline timeline_;
};

}  // namespace zandor
