#pragma once

#include "bugs/bug.h"
#include "bugs/bug_touch.h"
#include "bugs/spawners.h"
#include "core/field/field.h"

namespace zandor {

/// The live bugs of one level, from their birth to the one death or escape that each has.
class Swarm {
public:
    explicit Swarm(Field& playField);

    /// A bug that stands at `at` until it is given a mover.
    Bug& newBug(const BugKind& kind, Point at);

    /// In order of birth. It is safe to kill while walking the result.
    [[nodiscard]] std::vector<Bug*> getActiveBugsTable() const { return bugs_.all(); }
    [[nodiscard]] bool empty() const { return bugs_.empty(); }

    /// Where every kill ends: lets out what the bug held, scores it and removes it.
    void destroyBugCompletely(Bug& bug);
    /// Costs a life, unless the bug is a toy.
    void removeEscapedBug(Bug& bug);
    /// For the end of the level: every live bug, the last first, goes as if it had escaped, but costs no
    /// life and is not told as an escape. A robot still gets away with its tool.
    void removeAllBugs();

    Field& field;
    Spawners spawners{*this};
    /// While it is set, invisible bugs stop fading out, for good.
    bool isRadarActive = false;

    // The bug is gone by the time of these two, but can still be read.
    Signal<const Bug&> killed;
    Signal<const Bug&> escaped;
    /// A robot has left the field alive, and takes a tool with it.
    Signal<> robotEscaped;
    /// A bug has been touched with the capsule, there.
    Signal<Point> capsulePressed;

private:
    void resumeAllBugTransitions();
    void settleBrood(const Bug& mother);

    HandleList<Bug> bugs_;
    int bugsBorn_ = 0;
    BugTouchRule touchRule_{*this};
};

}  // namespace zandor
