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
/// it does not stand on. Once beaten it finishes the leg it is on, and from then on does and begins
/// nothing, even when a wait ends.
class BossFlight {
public:
    BossFlight(Field& field, Boss& boss, const Route& entry, Loops loops);

    /// Leaves the boss where it is, for good.
    void stop() { next_.cancel(); }

    /// The next loop is drawn from these on arrival at the last stop of the present one.
    Loops AllLoopsList;

private:
    /// Goes on from the stop that the boss has come to.
    void startBossMovement();
    void moveBossOverLinearPath();
    void drawNextLoop();

    Field& field_;
    Boss& boss_;
    DelayPoints route_;
    DelayPoints LoopPoints_;           ///< The loop that comes after `route_`.
    std::size_t stopPointNumber_ = 0;  ///< From 0: the one that the boss stands on or last left.
    bool BeginEnded_ = false;
    ScopedTask next_;  ///< The wait or the leg under way.
};

}  // namespace zandor
