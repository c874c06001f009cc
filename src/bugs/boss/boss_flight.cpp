/*
 * Moves the boss by a chain of callbacks. `startBossMovement` runs the stop's action and, where
 * the boss must wait, sets a timer; `moveBossOverLinearPath` flies one leg, and its arrival
 * advances the index and starts over. The coming loop is kept in `LoopPoints_` until the last
 * stop's delay ends. Timer and leg share `next_`, so cancelling that one task breaks the chain.
 */
#include "bugs/boss/boss_flight.h"

#include "bugs/boss/boss.h"
#include "core/field/field.h"

namespace zandor {

BossFlight::BossFlight(Field& field, Boss& boss, const Route& entry, Loops loops)
    : AllLoopsList(std::move(loops)), field_(field), boss_(boss), route_(entry.draw(field.random)) {
    drawNextLoop();
    boss.position = route_.front().position;
    startBossMovement();
}

void BossFlight::startBossMovement() {
    if (boss_.isBeaten()) return;
    const DelayPoint& point = route_[stopPointNumber_];
    if (point.action) point.action();

    if (stopPointNumber_ + 1 == route_.size()) {
        // The constructor has already drawn the loop that follows the entry, so only later routes
        // draw here.
        if (BeginEnded_) drawNextLoop();
        next_ = field_.timers.performAfterDelay(point.delay, [this] {
            route_ = std::move(LoopPoints_);
            stopPointNumber_ = 0;
            BeginEnded_ = true;
            startBossMovement();
        });
    } else if (boss_.position == point.position) {
        next_ = field_.timers.performAfterDelay(point.delay, [this] { moveBossOverLinearPath(); });
    } else {
        moveBossOverLinearPath();
    }
}

void BossFlight::moveBossOverLinearPath() {
    if (boss_.isBeaten()) return;
    const DelayPoint& next = route_[stopPointNumber_ + 1];
    const Duration time = computeChildsSpeed(boss_.position, next.position, next.speed);
    const auto onArrival = [this] {
        ++stopPointNumber_;
        startBossMovement();
    };
    next_ = field_.BosstransitionManager.add(
        boss_, {.position = next.position, .time = time, .onComplete = onArrival});
}

void BossFlight::drawNextLoop() {
    LoopPoints_ = field_.random.pick(AllLoopsList).draw(field_.random);
}

}  // namespace zandor
