/*
 * Touches are paid for with the rest that step() earns, and a drag moves on by one stride in each
 * step. tap() and drag() do not check isFree(); the caller must.
 */
#include "drive/bot/hand.h"

#include "platform/platform.h"

namespace zandor {

void Hand::step() {
    // Rest is not saved up, so no second holds more touches than the rate.
    if (rested_ < stepsPerSecond) rested_ += rate;
    if (wayAhead_.empty()) return;

    constexpr double stride = dragSpeed / stepsPerSecond;
    const double left = distance(finger_, wayAhead_.front());
    // A drag starts on its own first point, where `left` is 0. Dividing by no less than a stride
    // avoids 0 / 0 there and keeps the finger from overshooting a near point.
    finger_ = finger_ + (wayAhead_.front() - finger_) * (stride / std::max(left, stride));
    platform_.touch({TouchPhase::moved, finger_});
    if (left <= stride) wayAhead_.pop_front();
    if (wayAhead_.empty()) platform_.touch({TouchPhase::ended, finger_});
}

bool Hand::isFree() const {
    return wayAhead_.empty() && rested_ >= stepsPerSecond;
}

void Hand::tap(Point at) {
    press(at);
    platform_.touch({TouchPhase::ended, at});
}

void Hand::drag(const std::vector<Point>& way) {
    press(way.front());
    wayAhead_.assign(way.begin(), way.end());
}

void Hand::press(Point at) {
    rested_ = std::min(rested_ - stepsPerSecond, rate);
    finger_ = at;
    platform_.touch({TouchPhase::began, at});
}

}  // namespace zandor
