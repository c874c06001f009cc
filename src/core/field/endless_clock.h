#pragma once

#include "core/field/top_bar.h"

namespace zandor {

/// Such as "1:05" for 65 seconds.
std::string formatTime(std::chrono::seconds time);

/// The endless mode's clock, and the kill bar that buys it more time.
class EndlessClock {
public:
    enum class Step { kill, escape };

    /// Shows a minute in the top bar and starts counting down.
    EndlessClock(Field& field, TopBar& topBar);

    /// A kill fills the bar by a step, or cashes in a full one; an escape empties it.
    void doStepOnProgress(Step step);
    /// Makes a kill worth `percent` of the bar from now on. The kills counted so far stay.
    void setTimeToAdd(int percent);

    /// The bar's length before `setTimeToAdd` changes it.
    static constexpr int firstBarLength = 10;

    /// Comes a second after the clock has shown 0:00, unless time was bought meanwhile.
    Signal<> ranOut;

private:
    void tick();
    void addTime(std::chrono::seconds time);
    void emptyBar();

    Sounds& sounds_;
    ProgressBar& bar_;
    std::chrono::seconds timeLeft_ = 60s;
    Text& timeLabel_;
    int progressCount_ = 0;
    ScopedTask ticking_;
};

}  // namespace zandor
