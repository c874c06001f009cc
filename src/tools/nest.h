#pragma once

#include "platform/geometry.h"

namespace zandor {

class Swarm;

struct NestSpec {
    /// How many run out at a time.
    int children = 3;
    /// Whether the pie looks eaten through, or only nibbled.
    bool full = false;
};

/// A pie full of young bugs, which run out when a crawling bug touches it; then it rests for a while.
void newNest(Swarm& swarm, Point at, NestSpec spec);

}  // namespace zandor
