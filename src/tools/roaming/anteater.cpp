#include "bugs/movers.h"
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/roaming/rise.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

bool edible(const Bug& bug) {
    return victims::walkers(bug) && !bug.isFrozen();
}

constexpr ToolKill swallow{.victims = edible, .cannedBug = Fate::getsOut, .hushesSmoke = true};
constexpr Duration walkTime = 14s;
constexpr Duration pullTime = 500ms;

/// The draught in front of the snout.
const PolygonShape triangle{{{-0.41, 42.01}, {-49.01, -41.28}, {48.71, -41.28}}};

/// Draws a bug into the mouth, and swallows it when the time of the pull is up. Being held stops the
/// pull where it is: a bug still frozen then gets off, and once it has thawed it walks on into the hole
/// that it was making for, or else straight down, free again for the holes.
class Pull : public Mover {
public:
    Pull(Swarm& swarm, Bug& bug, Point mouth, std::unique_ptr<Mover> wayIn)
        : swarm_(swarm),
          bug_(bug),
          mouth_(mouth),
          way_(distance(bug.position, mouth)),
          wayIn_(std::move(wayIn)) {}

    void proceed() override {
        if (started_ && !swallowing_.pending()) {
            bug_.isEscapedFromAntEater = false;
            if (bug_.willBeInsideTheHole) return bug_.setMover(std::move(wayIn_));
            return moveOverLinearPath(swarm_, bug_);
        }
        started_ = true;

        const Duration left = way_ > 0 ? pullTime * distance(bug_.position, mouth_) / way_ : 0ms;
        bug_.takeStep({.position = mouth_, .time = left});
        // Due with the step, and after it, so that the bug is in the mouth by then.
        swallowing_ = swarm_.field.timers.performAfterDelay(left, [this] {
            if (!bug_.isFrozen()) swallow(swarm_, bug_);
        });
    }

private:
    Swarm& swarm_;
    Bug& bug_;
    Point mouth_;
    double way_;
    std::unique_ptr<Mover> wayIn_;
    bool started_ = false;
    ScopedTask swallowing_;
};

void suckIn(Swarm& swarm, Bug& bug, Point mouth) {
    if (!swallow.reaches(bug)) return;
    swarm.field.sounds.playSound(Sound::antEater);
    bug.isEscapedFromAntEater = true;
    bug.stopUncurling();
    std::unique_ptr<Mover> wayIn = bug.willBeInsideTheHole ? bug.takeMover() : nullptr;
    bug.setMover(std::make_unique<Pull>(swarm, bug, mouth, std::move(wayIn)));
}

}  // namespace

void newAnteater(const Worksite& site) {
    Field& field = site.field;
    Node& layer = field.layers.getBugsDG();
    Node& anteater = layer.add<Image>(Picture{"anteater.png", {80, 190}}, Point{220, 0});
    riseThroughRoom(field, anteater, walkTime);

    Node& draught =
        layer.add<Image>(Picture{"anteater_triangle.png", {96, 82}}, anteater.position - Point{16, 134});
    field.physics.weld(draught, anteater);
    const auto onBug = [&swarm = site.swarm, &draught](Bug& bug) { suckIn(swarm, bug, draught.position); };
    addSensor(field, draught, {.shape = triangle, .onBug = onBug});
    removeAfter(field, draught, walkTime);
}

}  // namespace zandor
