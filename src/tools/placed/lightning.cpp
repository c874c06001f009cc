/*
 * Draws a flickering bolt by splitting a straight line again and again at random. `newLightning`
 * registers a frame listener that clears its group and draws an entirely new bolt there. When it
 * is done, it removes the parent group, which other bolts may share and which ends their listeners
 * too.
 */
#include "tools/placed/lightning.h"

#include "core/field/field.h"

namespace zandor {
namespace {

struct Segment {
    Point from;
    Point to;
    bool isBranch = false;
};

/// Of length 1, or 0 for a segment that has no direction.
Point perpendicular(const Segment& segment) {
    const Point way = segment.to - segment.from;
    // From (0, 0) to (0, 100) this gives (1, 0). Equal ends would divide by zero, hence the test.
    return way == Point{} ? way : Point{way.y, -way.x} / length(way);
}

/// Kinks every segment at its middle, by up to `offset`; every other kink sprouts a branch.
std::vector<Segment> split(const std::vector<Segment>& bolt, int offset, Random& random) {
    constexpr double widestFork = 0.5 * 180 / std::numbers::pi;
    std::vector<Segment> finer;
    for (const Segment& segment : bolt) {
        const Point kink =
            (segment.from + segment.to) / 2 + perpendicular(segment) * random.between(-offset, offset);
        finer.push_back({segment.from, kink});
        finer.push_back({kink, segment.to});
        if (random.between(1, 2) == 1) {
            // Turned by at most 0.5 radians, about 28.6 degrees, and 0.7 as long as the half
            // before the kink.
            const Point branch = rotated(kink - segment.from, {random.real(0, widestFork)}) * 0.7;
            finer.push_back({kink, kink + branch, true});
        }
    }
    return finer;
}

void drawBolt(Node& group, Segment whole, Random& random) {
    const auto channel = [&random] { return static_cast<std::uint8_t>(random.between(0, 255)); };
    const Colour colour{channel(), channel(), channel()};

    std::vector bolt{whole};
    // Each round makes two or three segments of one, so four rounds leave between 16 and 81.
    for (const int offset : {40, 20, 10, 5}) bolt = split(bolt, offset, random);
    for (const auto& [from, to, isBranch] : bolt) {
        group.add<Line>(from, to, isBranch ? 3 : 2, colour).alpha = isBranch ? 0.5 : 1;
    }
    // A white-hot core, without which the duller colours look like twigs.
    for (const auto& [from, to, isBranch] : bolt) {
        if (!isBranch) group.add<Line>(from, to, 0.8, white);
    }
}

}  // namespace

void newLightning(Field& field, Node& discharge, const Tracked& source, Point from, Point to) {
    Node& group = discharge.add();
    const auto flicker = [&field, &discharge, &group, from, to, source = Watch{source},
                          framesLeft = 4]() mutable {
        // The count drops after the test: 4, 3, 2 and 1 draw, and the fifth call finds 0.
        if (framesLeft-- == 0 || source.gone()) return discharge.remove();
        group.removeChildren();
        drawBolt(group, {from, to}, field.random);
    };
    // The listener holds `discharge` and `group` by reference, so it must not outlive them.
    field.plain.everyFrame(flicker).endsWith(group);
}

}  // namespace zandor
