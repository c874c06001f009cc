#include "bugs/hole.h"

#include "bugs/movers.h"
#include "bugs/sensor.h"
#include "bugs/swarm.h"
#include "core/field/shields.h"

namespace zandor {
namespace {

constexpr Size holeSize{132, 80};
constexpr double centreRadius = 10;

/// A pit beneath the bugs and a ring of leaves above them; returns the leaves.
Node& dig(Field& field, Point at) {
    field.layers.getEffectDG().add<Image>(Picture{"holes.png", holeSize}, at);
    Node& leaves = field.layers.getHolesDisplayGroups().add<Image>(Picture{"leaves.png", holeSize}, at);
    leaves.toBack();
    return leaves;
}

/// Whether a hole has any hold on the bug.
bool isPrey(const Bug& bug) {
    const bool crawls = bug.type() != BugType::none && bug.type() != BugType::fly && !bug.isJumper();
    const bool hasOtherBusiness = bug.kind.isSpy || bug.kind.spawningAt > 0 || bug.isEscapedFromAntEater;
    return crawls && !hasOtherBusiness;
}

/// The unseen centre of a hole.
class Hole : public Node {
public:
    Hole(Swarm& swarm, Point at, Duration delay, std::vector<Point> exits)
        : Node({2 * centreRadius, 2 * centreRadius}, at, anchor::centre),
          swarm_(swarm),
          field_(swarm.field),
          leaves_(dig(field_, at)),
          delay_(delay),
          exits_(std::move(exits)) {
        for (const Point exit : exits_) dig(field_, exit);
        AddObjectsTouchListener(field_, CircleShield{at, centreRadius});
        addSensor(field_, leaves_, {.onBug = [this](Bug& bug) { swallow(bug); }});
        addSensor(field_, *this, {.onBug = [this](Bug& bug) { hide(bug); }});
    }

private:
    void swallow(Bug& bug) {
        if (!isPrey(bug) || bug.willBeInsideTheHole || bug.isOutFromDist) return;
        walkToHole(bug, position, [this, &bug] { enterHole(bug); });
    }

    /// The soft bugs are out of reach until they come out of a hole, so an exit belongs below its entrance.
    void hide(Bug& bug) {
        const bool isSoft = bug.kind.type == BugType::ant || bug.kind.type == BugType::smokeBug;
        if (!isSoft || !isPrey(bug)) return;
        bug.isHidden = true;
        if (!pulse_.pending()) pulse();
    }

    void pulse() {
        const auto settle = [this] {
            pulse_ = field_.play.tween(leaves_, {.scale = 1, .time = 250ms, .easing = easing::outQuad});
        };
        pulse_ = field_.play.tween(
            leaves_, {.scale = 1.03, .time = 500ms, .easing = easing::inQuad, .onComplete = settle});
    }

    void enterHole(Bug& bug) {
        bug.setMover(nullptr);
        bug.visible = false;
        field_.timers.performAfterDelay(delay_, [this, &bug] { letOut(bug); }).endsWith(bug);
    }

    void letOut(Bug& bug) {
        bug.position = field_.random.pick(exits_);
        bug.visible = true;
        bug.isHidden = false;
        bug.willBeInsideTheHole = false;
        bug.isOutFromDist = true;
        bug.moveTo(field_.layers.getDestinationHoles());
        bug.toBack();
        // A tool that reaches both ends of the hole meets it afresh.
        field_.physics.removeBody(bug);
        field_.physics.addBody(bug, {.filter = bugFilter});
        moveChildOverLinearPath(swarm_, bug, Spot{between(70, 210), bottomEdge}.draw(field_.random));
    }

    Swarm& swarm_;
    Field& field_;
    Node& leaves_;
    Duration delay_;
    std::vector<Point> exits_;
    Task pulse_;
};

}  // namespace

void createHole(Swarm& swarm, Point at, Duration delay, std::vector<Point> exits) {
    swarm.field.sounds.playSound(Sound::holeSound);
    swarm.field.layers.getEffectDG().add<Hole>(swarm, at, delay, std::move(exits));
}

}  // namespace zandor
