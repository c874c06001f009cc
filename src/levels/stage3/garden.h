#pragma once

#include "levels/stage3/stage3.h"

namespace zandor {

// The garden's streams send one bug down each path: a second after their tick, or "now".
constexpr StreamPace stroll{.speed = slow, .every = 1s};
constexpr StreamPace march{.speed = high, .every = 1s};
constexpr StreamPace dash{.speed = extraHigh, .every = 1s};
constexpr StreamPace strollNow{.speed = slow, .every = 1ms};
constexpr StreamPace marchNow{.speed = high, .every = 1ms};
constexpr StreamPace dashNow{.speed = extraHigh, .every = 1ms};
constexpr StreamPace boltNow{.speed = {80ms, extraHigh}, .every = 1ms};

// A little slower than a march, and a little faster: each stream draws its own speed.
constexpr StreamPace amble{.speed = {high, 200ms}, .every = 1s};
constexpr StreamPace hurry{.speed = {extraHigh, high}, .every = 1s};

constexpr Spot alongTheTop{between(30, 290), -5};

// Where mushrooms grow, and where the ground caves in.
constexpr Spot upperBed{between(61, 198), between(125, 215)};
constexpr Spot lowerBed{between(50, 250), between(270, 350)};
constexpr Spot burrowMouth{between(100, 120), 100};
constexpr Spot burrowExit{between(190, 255), 360};

/// A spot of light in each third of the garden.
constexpr NightBands moonlight{
    {{.lightSpot = true}, {.lightSpot = true, .rotation = 180_deg}, {.lightSpot = true}}};

// What the night levels need of the day levels that they vary.

struct Mushrooms {
    Point upper;
    Point lower;
};

/// Level 4, with its mushrooms at the given points.
void level4Among(const Mushrooms& mushrooms, Script& level);

/// In from the right, down under both mushrooms and back up to the first.
Route doublingBack(const Mushrooms& mushrooms);
/// A fly's darting tour of the whole garden, which it leaves at `exitX`.
Route allOverTheGarden(double exitX);

}  // namespace zandor
