/*
 * Lays a saw that kills the walking bugs it touches and hurts bosses, until it starts to fade at
 * 17 seconds and is gone at 21.
 */
#include "bugs/boss/boss.h"
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {

constexpr ToolKill cut{.victims = victims::walkers, .remains = remains::smashed, .sound = Sound::sawHit};

void newSaw(const Worksite& site, Point at) {
    constexpr Size size{70, 70};
    Field& field = site.field;
    auto& saw = field.layers.getEffectDG().add<WreckableTool>(field, PlacedTool::Name::Saw, at, size,
                                                              Picture{"saw_damaged.png", size});
    saw.add<Clip>(field.play, numberedFrames("saw", 2), size).play();

    const auto bite = [&field, &saw](Boss& boss) {
        field.sounds.playSound(Sound::sawHit);
        boss.bossAffected(saw);
    };
    // A radius of 35 just fills the 70 by 70 picture. `cut` brings its own sound, while `bite` has
    // to play it itself.
    addSensor(field, saw, {.shape = CircleShape{35}, .onBug = cut.in(site.swarm), .onBoss = bite});
    field.BossToolsTable.add(saw);
    wearOut(field, saw, {.fadesFrom = 17s, .endsAt = 21s});
}

}  // namespace zandor
