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

/// A bug that freezes on the way gets off, and walks straight down once it has thawed.
void suckIn(Swarm& swarm, Bug& bug, Point mouth) {
    if (!swallow.reaches(bug)) return;
    swarm.field.sounds.playSound(Sound::antEater);
    bug.isEscapedFromAntEater = true;
    bug.setMover(nullptr);
    const auto arrive = [&swarm, &bug] {
        bug.isFrozen() ? moveOverLinearPath(swarm, bug) : swallow(swarm, bug);
    };
    swarm.field.play.tween(bug, {.position = mouth, .time = pullTime, .onComplete = arrive});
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
