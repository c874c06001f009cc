#include "bugs/paths/curve.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace zandor::curves {
namespace {

/// Every step time in the levels is tuned to this stride.
constexpr double stepLength = 17.75;
constexpr double escapeLine = 470;

double heightAt(double share) {
    return std::lerp(top, bottom, share);
}

/// The second derivative at each control point of the natural cubic spline whose parameter runs along the
/// chords. That spline has no jumps in curvature, so a bug leans into a turn and never snaps.
std::vector<Point> bendsOf(const Curve& curve) {
    std::vector<Point> bends(curve.size());
    std::vector<double> coupling(curve.size());

    // A tridiagonal system: eliminate downwards, then substitute back.
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        const double before = distance(curve[i - 1], curve[i]);
        const double after = distance(curve[i], curve[i + 1]);
        const Point turn = (curve[i + 1] - curve[i]) / after - (curve[i] - curve[i - 1]) / before;
        const double pivot = 2 * (before + after) - before * coupling[i - 1];
        coupling[i] = after / pivot;
        bends[i] = (turn * 6 - bends[i - 1] * before) / pivot;
    }
    for (std::size_t i = curve.size() - 2; i > 0; --i) bends[i] = bends[i] - bends[i + 1] * coupling[i];
    return bends;
}

/// The spline as a run of points about two apart, without its starting point.
std::vector<Point> smoothed(const Curve& curve) {
    const std::vector<Point> bends = bendsOf(curve);
    std::vector<Point> line;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const double chord = distance(curve[i], curve[i + 1]);
        const double samples = std::ceil(chord / 2);
        for (int sample = 1; sample <= samples; ++sample) {
            const double t = sample / samples;
            const double s = 1 - t;
            const Point bulge = bends[i] * (s * s * s - s) + bends[i + 1] * (t * t * t - t);
            line.push_back(curve[i] * s + curve[i + 1] * t + bulge * (chord * chord / 6));
        }
    }
    return line;
}

}  // namespace

Curve descent(const std::vector<double>& columns) {
    const auto gaps = static_cast<double>(columns.size() - 1);
    Curve curve;
    for (const double x : columns) curve.push_back({x, heightAt(static_cast<double>(curve.size()) / gaps)});
    return curve;
}

Curve weave(const Weave& shape) {
    constexpr double samples = 40;
    Curve curve;
    for (int sample = 0; sample <= samples; ++sample) {
        const double share = sample / samples;
        const Degrees angle = shape.phase + Degrees{360 * shape.waves * share};
        curve.push_back({shape.x + shape.swing * std::sin(angle.radians()), heightAt(share)});
    }
    return curve;
}

Curve loop(const Loop& shape) {
    const auto at = [&](double x, double y) { return shape.centre + Point{x, y} * shape.radius; };
    const Point crossing = at(-1.05, 0);
    const Point exit{shape.exitX, bottom};

    // Left to itself, a leg carries the loop's turn on and bellies far out to the left.
    const auto onLegTo = [&](Point end) {
        return crossing + (end - crossing) * (1.6 * shape.radius / distance(crossing, end)) -
               Point{0.3 * shape.radius, 0};
    };
    return {shape.from, onLegTo(shape.from), crossing, at(0, 1), at(1, 0), at(0, -1),
            crossing,   onLegTo(exit),       exit};
}

Curve mirrored(Curve curve) {
    for (Point& point : curve) point.x = contentSize.width - point.x;
    return curve;
}

Curve shifted(Curve curve, double dx) {
    for (Point& point : curve) point.x += dx;
    return curve;
}

Curve lowered(Curve curve, double dy) {
    const auto gaps = static_cast<double>(curve.size() - 1);
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        curve[i].y += dy * std::sin(std::numbers::pi * static_cast<double>(i) / gaps);
    }
    return curve;
}

Curve between(Curve from, const Curve& to, double share) {
    assert(from.size() == to.size());
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = from[i] + (to[i] - from[i]) * share;
    return from;
}

BugPath trace(std::string name, const Curve& curve) {
    assert(curve.size() >= 2);
    BugPath path{std::move(name), {curve.front()}};
    for (const Point ahead : smoothed(curve)) {
        const Point here = path.points.back();
        if (here.y > escapeLine) break;
        const double reach = distance(here, ahead);
        if (reach >= stepLength) path.points.push_back(here + (ahead - here) * (stepLength / reach));
    }
    return path;
}

}  // namespace zandor::curves
