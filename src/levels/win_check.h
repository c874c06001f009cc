#pragma once

#include <functional>

#include "core/game/timer_class.h"
#include "platform/signal.h"

namespace zandor {

/// Near its end a level starts to look, once a second, whether the field is clear.
class WinCheck {
public:
    WinCheck(TimerClass& timers, std::function<bool()> fieldIsClear)
        : timers_(timers), fieldIsClear_(std::move(fieldIsClear)) {}

    /// The first look comes after `delay`.
    void startCheckingIfWon(Duration delay) {
        started(delay);
        timers_.performAfterDelay(delay, [this] { checkIfWon(); });
    }

    Signal<Duration> started;
    /// Its listener pauses the game for good, so it comes once.
    Signal<> won;

private:
    void checkIfWon() {
        if (fieldIsClear_()) {
            won();
        } else if (!repeating_.pending()) {
            repeating_ = timers_.performAfterDelay(
                1s, [this] { checkIfWon(); }, forever);
        }
    }

    TimerClass& timers_;
    std::function<bool()> fieldIsClear_;
    ScopedTask repeating_;
};

}  // namespace zandor
