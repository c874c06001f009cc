#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.h"
#include "platform/time/duration.h"
#include "platform/time/easing.h"

namespace zandor {

/// Where a node is to go and how. What is left out stays as it is; the targets are reached exactly.
struct Tween {
    std::optional<Point> position;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<Degrees> rotation;
    std::optional<double> scale;
    std::optional<double> height;
    std::optional<double> alpha;

    Duration time = 500ms;
    /// The tween sets out from wherever the node is once the delay is over.
    Duration delay = 0ms;
    Easing easing = easing::linear;

    std::function<void()> onStart;
    std::function<void()> onComplete;
};

}  // namespace zandor
