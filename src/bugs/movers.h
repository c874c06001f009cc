#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bugs/route.h"

namespace zandor {

class Bug;
class Swarm;
struct BugPath;

// Each of these gives a bug its way, in place of any it had. Those that go in steps take `Bug::speed`
// for one, and the bug escapes at the first step that starts below the escape line.

/// From the path's first point, one point a step.
void moveOverPath(Swarm& swarm, Bug& bug, const BugPath& path);

/// Straight down, 10 points a step.
void moveOverLinearPath(Swarm& swarm, Bug& bug);

/// Straight down, 18 points a step; below `speedingAtY` each step takes `xSpeed` less.
void moveOverLinearPathNonConstantSpeed(Swarm& swarm, Bug& bug, double speedingAtY, Duration xSpeed);

/// Straight to `destination`, where it escapes. Without a time, or once held up, at walking speed.
void moveChildOverLinearPath(Swarm& swarm, Bug& bug, Point destination, std::optional<Duration> time = {});

/// Straight to a hole or a tank at walking speed.
void walkToHole(Bug& bug, Point entrance, std::function<void()> onArrival);

/// From stop to stop; the bug stands on the first.
void moveOverPointsWithDelay(Swarm& swarm, Bug& bug, DelayPoints points);

/// In hops; the bug stands on the first point, and the hop to the last is its escape.
void moveJumpersOverRandomPoints(Swarm& swarm, Bug& bug, std::vector<Point> points);

/// A two-hit fly drops to the floor, and walks straight down from there.
void fallAndWalk(Swarm& swarm, Bug& bug);

}  // namespace zandor
