#pragma once

#include "bugs/bug.h"
#include "core/field/latch.h"
#include "core/game/tool.h"

namespace zandor {

/// What a touch does to a bug: the finger, the capsule and the knife act on it directly, and every
/// other touch is passed on to the field.
class BugTouchRule {
public:
    explicit BugTouchRule(Swarm& swarm);

    void handleBugTouch(Bug& bug, const Touch& touch);

private:
    void press(Bug& bug, Tool tool, Point at);
    void slice(Bug& bug);
    void hitBug(Bug& bug);

    Swarm& swarm_;
    Field& field_;
    Latch toySqueak_;
};

}  // namespace zandor
