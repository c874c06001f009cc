/*
 * Carries out a kill by the facts its `ToolKill` holds. Remains and marks come before
 * `destroyBugCompletely`, as they need the bug still there.
 */
#include "tools/tool_kill.h"

namespace zandor {

Picture remains::smashed(const Bug& bug) {
    return bug.remains(&SmashedImages::smashed, {30, 31});
}

Picture remains::burned(const Bug& bug) {
    return bug.remains(&SmashedImages::burned, {31, 29});
}

Picture remains::poisoned(const Bug& bug) {
    return bug.remains(&SmashedImages::poisoned, {31, 31});
}

void ToolKill::operator()(Swarm& swarm, Bug& bug) const {
    if (!reaches(bug)) return;

    if (sound) swarm.field.sounds.playSound(*sound);
    if (remains) {
        Image& left = leaveRemains(swarm.field, remains(bug), bug.position, fade);
        // A bug with a rotation of 90 degrees leaves its remains unturned; a can's are never
        // turned.
        if (turnsRemains && !bug.kind.isCan) left.rotation = bug.rotation - 90_deg;
    }
    if (brood == Fate::dies) bug.numOfChilds = 0;
    if (cannedBug == Fate::dies) bug.isCan = false;
    if (hushesSmoke) bug.soundDone = true;
    swarm.destroyBugCompletely(bug);
}

}  // namespace zandor
