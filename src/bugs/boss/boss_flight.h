#pragma once

#include <vector>

#include "bugs/route.h"
#include "platform/time/task.h"

namespace zandor {

class Boss;
class Field;

/// Routes for a boss to choose from.
using Loops = std::vector<Route>;

/// A boss's way over the field: its entry once, then loop after loop until it is beaten. At each stop
/// it does the stop's action and then waits. It heads straight for the second stop of a loop whose first
/// it does not stand on.
class BossFlight {
public:
    BossFlight(Field& field, Boss& boss, const Route& entry, Loops loops);

    /// Leaves the boss where it is, for good.
    void stop() { next_.cancel(); }

    /// The next loop is drawn from these on arrival at the last stop of the present one.
    Loops AllLoopsList;

private:
    void arrive();
    void moveBossOverLinearPath();
    void drawNextLoop();

    Field& field_;
    Boss& boss_;
    DelayPoints route_;
    DelayPoints nextLoop_;
    std::size_t stop_ = 0;  ///< The one that the boss stands on or last left.
    bool BeginEnded_ = false;
    ScopedTask next_;  ///< The wait or the leg under way.
};

}  // namespace zandor
