/*
 * Swings the background group by tweens that each start the next, until a timer ends the quake.
 */
#include "core/field/screen_shake.h"

#include "core/field/field.h"

namespace zandor {

ScreenShake::ScreenShake(Field& field) : field_(field) {
    field.paused.connect([this] { rest(); });
    field.resumed.connect([this] {
        // The pause cancelled the tween but left the flag, so an unfinished quake starts anew.
        if (isShaking_) swing(+1);
    });
}

void ScreenShake::shakeScreen(Duration time) {
    isShaking_ = true;
    field_.sounds.loopSound(Sound::earthquake, EarthquickChannel);
    swing(+1);
    field_.timers.performAfterDelay(time, [this] {
        isShaking_ = false;
        field_.sounds.stopSound(EarthquickChannel);
        rest();
    });
}

void ScreenShake::swing(double side) {
    // Both axes share the sign: (12, 5) may be followed by (-7, -18), across the resting place.
    const Point reach{side * field_.random.between(2, 20), side * field_.random.between(2, 20)};
    swing_ =
        field_.play.tween(field_.layers.getBackgroundDisplayGroup(),
                          {.position = reach, .time = 150ms, .onComplete = [this, side] { swing(-side); }});
}

void ScreenShake::rest() {
    swing_.cancel();
    field_.layers.getBackgroundDisplayGroup().position = {};
}

}  // namespace zandor
