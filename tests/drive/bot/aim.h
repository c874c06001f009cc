#pragma once

#include <optional>
#include <vector>

#include "drive/bot/threats.h"

namespace zandor {

/// Finds where to touch: on a part of the target that shows, and where nothing else takes the touch.
class Aim {
public:
    Aim(const Level& level, const Eyes& eyes) : level_(level), eyes_(eyes) {}

    /// None when `tool` cannot get at it. Hammer and racket are aimed to hit most of the `crowd` too.
    [[nodiscard]] std::optional<Point> at(const Node& target, Tool tool,
                                          const std::vector<Threat>& crowd = {}) const;

    /// The place nearest to `wanted` where a tool can be put down.
    [[nodiscard]] std::optional<Point> floorNear(Point wanted) const;
    /// The middle of what keeps the finger off the last stretch of the floor, if anything does.
    [[nodiscard]] std::optional<Point> lastCover() const;

private:
    [[nodiscard]] bool wouldRollOutOfReach(const Node& target) const;
    [[nodiscard]] bool reaches(Point spot, const Node& target, Tool tool) const;
    [[nodiscard]] bool reachesFloor(Point spot) const;
    [[nodiscard]] const Node* takerOf(Point spot) const;

    const Level& level_;
    const Eyes& eyes_;
};

}  // namespace zandor
