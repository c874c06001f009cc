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
};

enum class Key { back, other };

enum class ApplicationEvent { applicationSuspend, applicationResume, applicationExit };

}  // namespace zandor
