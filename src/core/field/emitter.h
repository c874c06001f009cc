#pragma once

#include "platform/geometry.h"
#include "platform/time/duration.h"

namespace zandor {

class Field;

/// How a puff of fog drifts off and thins out.
struct EmitterSpec {
    double radiusRange = 250;
    Duration particleDuration = 10s;
    double initAlpha = 0.9;
    double endAlpha = 0;
};

/// One puff, which sets out from about `centre` for some point on the circle around it.
void emit(Field& field, const EmitterSpec& spec, Point centre);

/// A cloud of five puffs; as it stands, the blinding smoke of a snail or a boss.
void emittSmoke(Field& field, Point centre, const EmitterSpec& spec = {});

}  // namespace zandor
