#pragma once

#include "platform/handle.h"

namespace zandor {

/// One screen of the game. It is built afresh, into a group that the director gives it, each time it is
/// entered, and destroyed when it is left, never from inside one of its own callbacks. That group still
/// stands while the scene is destroyed, and goes right after.
class Scene : public Tracked {
public:
    virtual ~Scene() = default;

    /// Called once a step, after the timers and tweens.
    virtual void step() {}
};

}  // namespace zandor
