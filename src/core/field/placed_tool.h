#pragma once

#include "platform/display/node.h"

namespace zandor {

/// Something that a tool has put on the field, as tanks and bosses see it. Its look is a child of it.
class PlacedTool : public Node {
public:
    enum class Name { hammer, bombcircle, fire, Saw, Mine, Poison, laser, Spray, tower, towerCircle };

    /// `box` is what a boss must overlap to be hurt by a tool of `BossToolsTable`.
    PlacedTool(Name toolName, Point at, Size box) : Node(box, at, anchor::centre), name(toolName) {}

    /// A tank or the last boss has run over it: it leaves its wreck and goes.
    virtual void destroy() {}
    /// A mine goes off.
    virtual void explode() {}
    /// A tower's ring strikes at `target`.
    virtual void shock(Point /*target*/) {}

    const Name name;
    bool canDamagedByBoss = false;
};

}  // namespace zandor
