#pragma once

#include "core/field/field.h"

namespace zandor {

struct Fade {
    Duration delay = 1s;
    Duration time = 1s;
};

/// Leaves a picture on the floor that fades away, also during a pause.
inline Image& leaveRemains(Field& field, Picture picture, Point at, Fade fade = {}) {
    auto& remains = field.layers.getEffectDG().add<Image>(std::move(picture), at);
    field.plain.dissolve(remains, fade.time, fade.delay);
    return remains;
}

}  // namespace zandor
