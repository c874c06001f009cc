#pragma once

#include <vector>

#include "bugs/tank.h"
#include "platform/signal.h"

namespace zandor {

/// The tanks of one level that are still in play: neither wrecked nor off the screen.
class Tanks {
public:
    /// A pause drops the step that each tank is on, and the resume starts each on a whole new one.
    explicit Tanks(Swarm& swarm);

    /// A tank that starts down at once.
    void addBox(Point at, TankSpeeds speeds = {});

    /// Where to send a spy: the lowest tank on the screen that drives down and has none coming, which
    /// from now on has. Without one, the middle of the bottom edge.
    Point getMaxTankPosition();

    /// In the order they came.
    [[nodiscard]] std::vector<Tank*> movingBoxs() const { return movingBoxs_.all(); }
    [[nodiscard]] bool empty() const { return movingBoxs_.empty(); }

    /// A tank has been hit with the hammer, there.
    Signal<Point> hammerStruck;

private:
    Swarm& swarm_;
    HandleList<Tank> movingBoxs_;
};

}  // namespace zandor
