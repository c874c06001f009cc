/*
 * Does plane arithmetic on small value types: points, sizes, angles and upright boxes. Angles are
 * kept in degrees and turned into radians only where sine and cosine need them. Since y grows down
 * the screen, the usual formulas for atan2 and rotation come out clockwise here, so heading and
 * rotated agree on direction.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandor {

/// A position or an offset in content points; y grows down the screen.
struct Point {
    double x = 0;
    double y = 0;

    // Exact comparison, with no tolerance: a coordinate of 0.1 + 0.2 does not equal one of 0.3.
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
};

/// An angle: 0 points along +x, and it grows clockwise on the screen, so 90 is straight down.
struct Degrees {
    double value = 0;

    [[nodiscard]] constexpr double radians() const { return value * std::numbers::pi / 180; }

    friend constexpr bool operator==(Degrees, Degrees) = default;
    friend constexpr Degrees operator+(Degrees a, Degrees b) { return {a.value + b.value}; }
    friend constexpr Degrees operator-(Degrees a, Degrees b) { return {a.value - b.value}; }
    friend constexpr Degrees operator-(Degrees a) { return {-a.value}; }
    // Angles are not wrapped to one turn: 350 plus 20 gives 370.
    constexpr Degrees& operator+=(Degrees other) { return *this = *this + other; }
};

constexpr Degrees operator""_deg(unsigned long long value) {
    return {static_cast<double>(value)};
}

// Serves literals with a decimal point, such as 22.5_deg; 90_deg takes the overload for whole
// numbers.
constexpr Degrees operator""_deg(long double value) {
    return {static_cast<double>(value)};
}

/// An upright box.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // A size of 20 by 10 around (100, 50) gives left 90, top 45, right 110 and bottom 55.
    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    static constexpr Box fromCorner(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    [[nodiscard]] constexpr Size size() const { return {right - left, bottom - top}; }
    [[nodiscard]] constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Points on any of the four edges count as inside.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }

    /// Boxes that only touch overlap too.
    [[nodiscard]] constexpr bool overlaps(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

inline double length(Point v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline double distance(Point a, Point b) {
    return length(b - a);
}

/// The direction from one point to another, from -180 to 180.
inline Degrees heading(Point from, Point to) {
    // From (0, 0) to (0, 5) this is atan2(5, 0), which gives 90, straight down; two equal points
    // give 0.
    return {std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi};
}

// Turns v about the origin: (1, 0) by 90 degrees becomes (0, 1), up to rounding.
inline Point rotated(Point v, Degrees angle) {
    const double cos = std::cos(angle.radians());
    const double sin = std::sin(angle.radians());
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The logical canvas that every scene is laid out on.
inline constexpr Size contentSize{320, 480};
// Half of contentSize each way, written out by hand, so the two must change together.
inline constexpr Point contentCentre{160, 240};

}  // namespace zandor
