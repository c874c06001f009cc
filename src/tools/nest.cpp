/*
 * Places a pie that lets out a group of young bugs when touched. The sensor reports bugs to
 * `stir`, which ignores flies, bugs that came from a nest and everything during a rest. Otherwise
 * it starts a new rest and sends the children off, each to a random spot on the bottom edge.
 */
#include "tools/nest.h"

#include "bugs/sensor.h"
#include "bugs/swarm.h"
#include "core/field/shields.h"

namespace zandor {
namespace {

class Nest : public Image {
public:
    Nest(Swarm& swarm, Point at, NestSpec spec)
        : Image({spec.full ? "completely_effected_pie.png" : "effected_littel_bit_pie.png", {155, 165}}, at),
          swarm_(swarm),
          children_(spec.children) {
        addSensor(swarm.field, *this, {.onBug = [this](Bug& bug) { stir(bug); }});
    }

private:
    void stir(const Bug& bug) {
        if (rest_.pending() || bug.type() == BugType::fly || bug.isGeneratedFromNest) return;
        // The callback is empty because only the pending task counts: for 3 seconds it marks the
        // nest as resting.
        rest_ = swarm_.field.timers.performAfterDelay(3s, [] {});
        for (int child = 0; child < children_; ++child) releaseChild();
    }

    void releaseChild() {
        const Point destination = Spot{between(30, 220), bottomEdge}.draw(swarm_.field.random);
        swarm_.spawners.generateBugsOverLinearPath({
            .kind = child2Bug,
            .start = position,
            .pace = {.speed = computeChildsSpeed(position, destination)},
            .destination = destination,
            .fromNest = true,
        });
    }

    Swarm& swarm_;
    int children_;
    Task rest_;
};

}  // namespace

void newNest(Swarm& swarm, Point at, NestSpec spec) {
    AddObjectsTouchListener(swarm.field, CircleShield{at + Point{6, 0}, 68});
    swarm.field.layers.getHolesDisplayGroups().add<Nest>(swarm, at, spec);
}

}  // namespace zandor
