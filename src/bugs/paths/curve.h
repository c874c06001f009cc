#pragma once

#include <string>
#include <vector>

#include "bugs/paths/paths.h"
#include "platform/geometry.h"

/// The drawing kit for bug paths.
namespace zandor::curves {

/// The control points that a path runs through, from off the screen down to `bottom`. Neighbours differ.
using Curve = std::vector<Point>;

/// Where curves begin and end: far enough out that a bug walks into view.
inline constexpr double top = -20;
inline constexpr double leftSide = -25;
inline constexpr double bottom = 490;

/// From top to bottom through two or more columns, met at evenly spaced heights.
Curve descent(const std::vector<double>& columns);

struct Weave {
    double x = contentCentre.x;  ///< The column it swings about.
    double swing = 0;            ///< How far to either side; a negative swing goes left first.
    double waves = 1;            ///< Full swings, there and back, on the way down.
    Degrees phase{};
};

/// A sine wave from top to bottom. Weaves that differ only in phase make a braid.
Curve weave(const Weave& shape);

struct Loop {
    Point from;         ///< The curve's first point, well above the loop.
    Point centre;       ///< The bug passes under this, climbs on its right and crosses its own track.
    double radius = 0;  ///< Below about 28 the steps show as corners.
    double exitX = 0;   ///< Where it leaves the screen.
};

/// A descent with one loop-the-loop.
Curve loop(const Loop& shape);

/// Left and right swapped about the middle of the screen.
Curve mirrored(Curve curve);

Curve shifted(Curve curve, double dx);

/// The same curve with its middle control points let down by up to `dy` (raised if negative), its ends kept.
/// A mirror image drawn so reaches the middle of the room at another height than its original, and the two
/// bugs that set off together pass instead of meeting there.
Curve lowered(Curve curve, double dy);

/// The curve a `share` (0 to 1) of the way from one curve to another with as many control points.
Curve between(Curve from, const Curve& to, double share);

/// Draws a smooth line through the control points and paces it out in even steps, up to the first one past
/// the escape line.
BugPath trace(std::string name, const Curve& curve);

}  // namespace zandor::curves
