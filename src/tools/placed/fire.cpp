/*
 * Lays a fire that burns the bugs that touch it, iron bugs excepted. The tool itself carries the
 * sensor and can be wrecked, while the flames are a looping sprite inside it. If nothing destroys
 * it first, it wears out.
 */
#include "bugs/sensor.h"
#include "platform/display/sprite.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

bool unarmoured(const Bug& bug) {
    return bug.type() != BugType::ironBug;
}

constexpr ToolKill burn{.victims = unarmoured, .remains = remains::burned, .sound = Sound::fireHit};

}  // namespace

void newFire(const Worksite& site, Point at) {
    Field& field = site.field;
    field.sounds.playSound(Sound::fire);
    auto& fire = field.layers.getFireToolDisplayGroup().add<WreckableTool>(
        field, PlacedTool::Name::fire, at, Size{217, 212}, Picture{"fire_damaged.png", {61, 50}});
    fire.add<Sprite>(field.play, getSpriteSheetData(site.assets, "fire_sprite"),
                     Sequence{.frameCount = 5, .time = 450ms, .loops = forever}, Point{})
        .play();

    addSensor(field, fire,
              {.shape = CircleShape{80}, .onBug = burn.in(site.swarm), .onBoss = hurtWith(fire)});
    field.BossToolsTable.add(fire);
    // The fade takes 16 - 14 = 2 seconds.
    wearOut(field, fire, {.fadesFrom = 14s, .endsAt = 16s});
}

}  // namespace zandor
