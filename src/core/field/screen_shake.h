#pragma once

#include "platform/time/duration.h"
#include "platform/time/task.h"

namespace zandor {

class Field;

/// An earthquake: the play field swings about its resting place, and rests there during a pause.
class ScreenShake {
public:
    explicit ScreenShake(Field& field);

    void shakeScreen(Duration time);

private:
    void swing(double side);
    void rest();

    Field& field_;
    bool isShaking_ = false;
    ScopedTask swing_;
};

}  // namespace zandor
