#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace zandor {

enum class TouchPhase { began, moved, ended };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point position;
    /// Tells apart fingers that are down together.
    std::int64_t finger = 0;
    /// Tells one touch of a finger from the next: the router numbers them as they begin.
    std::int64_t stroke = 0;
};

enum class Key { back, other };

enum class ApplicationEvent { applicationSuspend, applicationResume, applicationExit };

}  // namespace zandor
