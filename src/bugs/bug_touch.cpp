/*
 * Turns a touch on a bug into a hit, a squeak or a touch on the field, depending on the tool and
 * the phase. The finger and capsule act on the press and the knife on movement; their hits meet in
 * `hitBug`, which either wounds the bug or destroys it.
 */
#include "bugs/bug_touch.h"

#include "bugs/swarm.h"
#include "core/field/remains.h"

namespace zandor {

BugTouchRule::BugTouchRule(Swarm& swarm) : swarm_(swarm), field_(swarm.field), toySqueak_(field_.timers) {}

void BugTouchRule::handleBugTouch(Bug& bug, const Touch& touch) {
    if (!field_.gameIsActive()) return;
    const Tool tool = field_.selection.getEnabledTool();
    const bool actsOnBugs = tool == Tool::Finger || tool == Tool::Capsule || tool == Tool::Knife;

    if (touch.phase == TouchPhase::began && actsOnBugs && bug.canBeHurt()) {
        press(bug, tool, touch.position);
    } else if (touch.phase == TouchPhase::ended && tool == Tool::Finger && bug.kind.isToy &&
               !bug.kind.isSpy) {
        if (toySqueak_.tryPass()) field_.sounds.playSound(Sound::toy);
    } else {
        field_.touched(touch);
    }

    // This stays last because the cut may destroy the bug.
    if (touch.phase == TouchPhase::moved && tool == Tool::Knife) slice(bug);
}

void BugTouchRule::press(Bug& bug, Tool tool, Point at) {
    if (tool == Tool::Finger) hitBug(bug);
    if (tool == Tool::Capsule) {
        swarm_.capsulePressed(at);
        bug.killedInAcid = true;
        if (bug.type() == BugType::smokeBug) hitBug(bug);
    }
}

void BugTouchRule::slice(Bug& bug) {
    // `type` calls a frozen or fallen fly an ant, so the knife passes over flies only while they
    // are airborne.
    if (bug.type() == BugType::ironBug && !bug.isFrozen()) {
        field_.sounds.playIronSound();
    } else if (bug.type() != BugType::fly && bug.canBeHurt()) {
        hitBug(bug);
    }
}

void BugTouchRule::hitBug(Bug& bug) {
    // Ice makes any hit fatal: a frozen bug with 3 hits left dies at once.
    if (bug.hits > 1 && !bug.isFrozen()) return bug.wound();

    if (!bug.soundDone) field_.sounds.playSound(bug.isFrozen() ? Sound::iceSmash : Sound::smashed);
    leaveRemains(field_, bug.remains(&SmashedImages::smashed, {30, 31}), bug.position);
    swarm_.destroyBugCompletely(bug);
}

}  // namespace zandor
