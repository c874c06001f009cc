/*
 * Counts the endless mode's time down once a second and lets kills buy more. The tick runs on the
 * field's play timers, so it stands still during a pause.
 */
#include "core/field/endless_clock.h"

#include "core/game/sounds.h"

namespace zandor {
namespace {

constexpr std::chrono::seconds timeToAdd = 10s;

}  // namespace

std::string formatTime(std::chrono::seconds time) {
    const std::chrono::seconds seconds = time % 1min;
    return std::to_string(time / 1min) + (seconds < 10s ? ":0" : ":") + std::to_string(seconds.count());
}

// timeLabel_ is built from timeLeft_, which must therefore stay declared before it.
EndlessClock::EndlessClock(Field& field, TopBar& topBar)
    : sounds_(field.sounds),
      bar_(topBar.progressBar()),
      timeLabel_(topBar.addLabel(formatTime(timeLeft_), 12)) {
    ticking_ = field.timers.performAfterDelay(
        1s, [this] { tick(); }, forever);
}

void EndlessClock::doStepOnProgress(Step step) {
    if (step == Step::escape) {
        if (progressCount_ > 0) sounds_.playSound(Sound::bugEscped);
        emptyBar();
    } else if (progressCount_ < bar_.maxLength()) {
        ++progressCount_;
        bar_.doTimeStep();
    } else {
        // With a bar of 10, ten kills fill it and the eleventh lands here; it buys the time but
        // does not count towards the next bar.
        sounds_.playSound(Sound::timeBonus);
        addTime(timeToAdd);
        emptyBar();
    }
}

void EndlessClock::setTimeToAdd(int percent) {
    // Rounds up: 15 percent gives 7 kills, since 6 would make only 90. The percentage must be
    // above zero.
    bar_.setMaxLength((100 + percent - 1) / percent);
}

void EndlessClock::tick() {
    timeLeft_ > 0s ? addTime(-1s) : ranOut();
}

void EndlessClock::addTime(std::chrono::seconds time) {
    timeLeft_ += time;
    timeLabel_.text = formatTime(timeLeft_);
}

void EndlessClock::emptyBar() {
    progressCount_ = 0;
    bar_.doTimeStep(0);
}

}  // namespace zandor
