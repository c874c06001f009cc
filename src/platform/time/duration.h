#pragma once

#include <chrono>

namespace zandor {

using namespace std::chrono_literals;

/// Any length of game time, such as `70ms` or `0.5s`.
using Duration = std::chrono::duration<double, std::milli>;

inline constexpr int stepsPerSecond = 60;

/// The display-frame event, which drives frame animations, comes on every second step.
inline constexpr int stepsPerDisplayFrame = 2;

}  // namespace zandor
