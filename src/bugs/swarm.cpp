/*
 * Keeps the live bugs from birth to removal. A new bug is put in its layer, wired to the touch
 * rule, listed and given a body; it leaves by a kill, an escape or the clearing of the field, and
 * the first two do nothing for a bug that is no longer alive. A kill can itself ask the spawners
 * for more bugs, such as a brood. Pausing the field halts the bugs, and resuming sets them going
 * again.
 */
#include "bugs/swarm.h"

#include "core/field/emitter.h"

namespace zandor {
namespace {

struct Brood {
    struct Child {
        /// Where it starts from its mother's centre, in her widths across and her lengths down.
        Point offset;
        double destinationX;
    };

    const BugKind& kind;
    std::vector<Child> children;
};

// A size other than 2 or 4 gets the brood of six.
Brood broodOf(int size) {
    constexpr double half = 1.0 / 2;
    constexpr double third = 1.0 / 3;
    if (size == 2) return {childBug, {{{-half, half}, 50}, {{half, half}, 100}}};
    if (size == 4) {
        return {child2Bug,
                {{{-half, half}, 50}, {{-half, -half}, 100}, {{half, half}, 170}, {{half, -half}, 220}}};
    }
    return {child3Bug,
            {{{-third, third}, 30},
             {{-third, -third}, 80},
             {{third, third}, 130},
             {{third, -third}, 170},
             {{2 * third, -2 * third}, 200},
             {{-2 * third, -2 * third}, 220}}};
}

}  // namespace

Swarm::Swarm(Field& playField) : field(playField) {
    field.paused.connect([this] {
        for (Bug* bug : bugs_.all()) bug->halt();
    });
    field.resumed.connect([this] { resumeAllBugTransitions(); });
}

Bug& Swarm::newBug(const BugKind& kind, Point at) {
    Node& layer = kind.type == BugType::fly ? field.layers.getFlyDisplayGroup() : field.layers.getBugsDG();
    Bug& bug = layer.add<Bug>(*this, kind, at, ++bugsBorn_);
    bug.onTouch = [this, &bug](const Touch& touch) {
        touchRule_.handleBugTouch(bug, touch);
        return true;
    };
    bugs_.add(bug);
    field.physics.addBody(bug, {.filter = bugFilter});
    if (!kind.isToy) field.score.updateNumberOfBugs();
    return bug;
}

void Swarm::destroyBugCompletely(Bug& bug) {
    if (!bug.alive()) return;
    // Removed first, so that a second call, even one made while this kill is being settled, stops
    // at the check above.
    bug.remove();

    if (bug.isCan && !bug.isFrozen()) {
        // Zeroed before the score is counted below, so breaking a can earns nothing; an iron bug
        // starts from the same place instead.
        bug.score = 0;
        spawners.generateBugsOverLinearPath(
            {.kind = ironBug, .start = bug.position, .pace = {.speed = high}});
    }
    if (bug.kind.numOfChilds > 0) settleBrood(bug);
    field.score.updateScore(bug.score, bug.position.y);

    if (bug.type() == BugType::smokeBug && !bug.killedInAcid && !bug.willBeInsideTheHole) {
        if (!bug.soundDone) field.sounds.playSound(Sound::smoke);
        emittSmoke(field, bug.position);
    }
    killed(bug);
}

void Swarm::removeEscapedBug(Bug& bug) {
    if (!bug.alive()) return;
    bug.remove();
    if (!bug.kind.isToy) field.lives.changeLives(-1);
    if (bug.kind.isRobot) robotEscaped();
    escaped(bug);
}

void Swarm::removeAllBugs() {
    // A list of its own, walked from the last born back, so that removals cannot disturb the walk.
    const std::vector<Bug*> bugs = bugs_.all();
    std::for_each(bugs.rbegin(), bugs.rend(), [this](Bug* bug) {
        bug->remove();
        if (bug->kind.isRobot) robotEscaped();
    });
}

void Swarm::resumeAllBugTransitions() {
    const std::vector<Bug*> bugs = bugs_.all();
    std::for_each(bugs.rbegin(), bugs.rend(), std::mem_fn(&Bug::resumeBugTransition));
}

/// The young run off, or else die with their mother and are scored.
void Swarm::settleBrood(const Bug& mother) {
    if (mother.numOfChilds == 0 || mother.isFrozen() || mother.isUnderNet()) {
        // Her kind's count is scored, as her own may be 0 by now.
        field.score.updateScore(mother.kind.numOfChilds, mother.position.y);
        return;
    }

    const Brood brood = broodOf(mother.numOfChilds);
    for (const auto& [offset, destinationX] : brood.children) {
        const Point destination{destinationX, bottomEdge};
        // Each child's time is measured from the mother's centre, not from its own start: from
        // (100, 240) to (100, 480) is 240 points, which at 0.05 a millisecond takes 4800ms.
        spawners.generateBugsOverLinearPath({
            .kind = brood.kind,
            .start = mother.position + Point{offset.x * mother.size.height, offset.y * mother.size.width},
            .pace = {.speed = computeChildsSpeed(mother.position, destination)},
            .destination = destination,
        });
    }
}

}  // namespace zandor
