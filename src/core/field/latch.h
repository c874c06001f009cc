#pragma once

#include "core/game/timer_class.h"

namespace zandor {

/// Lets something happen at most once in every half second of play, such as a sound that would stutter.
class Latch {
public:
    explicit Latch(TimerClass& timers) : timers_(timers) {}

    bool tryPass() {
        if (closed_.pending()) return false;
        closed_ = timers_.performAfterDelay(0.5s, [] {});
        return true;
    }

private:
    TimerClass& timers_;
    ScopedTask closed_;
};

}  // namespace zandor
