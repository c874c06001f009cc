/*
 * Drives all timelines from one count of steps: jobs that are due first, then tweens, then perhaps
 * a display frame.
 */
#include "platform/time/clock.h"

#include <optional>

#include "platform/time/timeline.h"

namespace zandor {

void Clock::step() {
    ++steps_;
    // Worked out from the whole count, so rounding never adds up: step 1 ends at 16666
    // microseconds, step 3 at exactly 50000.
    runUntil(std::chrono::microseconds{1s} * steps_ / stepsPerSecond);
    for (Timeline* timeline : timelines_) timeline->moveTweens();

    if (steps_ % stepsPerDisplayFrame != 0) return;
    std::vector<Handle<Timeline>> listening;  // A frame listener may make or destroy timelines.
    listening.reserve(timelines_.size());
    for (Timeline* timeline : timelines_) listening.emplace_back(*timeline);
    for (const Handle<Timeline>& timeline : listening) {
        if (timeline) timeline->sendFrame();
    }
}

void Clock::runUntil(std::chrono::microseconds time) {
    while (true) {
        Timeline* first = nullptr;
        Timeline::Turn firstTurn;
        // Searched afresh after each callback, which may have added jobs or changed the list of
        // timelines.
        for (Timeline* timeline : timelines_) {
            const std::optional<Timeline::Turn> turn = timeline->nextTurn();
            if (turn && turn->due <= time && (!first || firstTurn > *turn)) {
                first = timeline;
                firstTurn = *turn;
            }
        }
        if (!first) break;
        now_ = firstTurn.due;
        first->fireNext();
    }
    now_ = time;
}

}  // namespace zandor
