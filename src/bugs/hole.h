#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/time/duration.h"

namespace zandor {

class Swarm;

/// Opens a hole for the rest of the level. It draws in the crawling bugs that brush its leaves, keeps each
/// for `delay`, and lets it out at one of the exits.
void createHole(Swarm& swarm, Point at, Duration delay, std::vector<Point> exits);

}  // namespace zandor
