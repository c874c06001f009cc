/*
 * Sets off explosions, for a bomb or for the robot bugs on the field. `explode` starts the sound
 * and the fireball at once and, 0.3 seconds later, adds a kill area that lasts half a second. The
 * smoke waits for the end of the fireball's animation, so picture and damage run independently.
 */
#include <ranges>

#include "bugs/sensor.h"
#include "core/field/emitter.h"
#include "platform/display/sprite.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

bool outsideTheNet(const Bug& bug) {
    return !bug.isUnderNet();
}

constexpr ToolKill blast{.victims = outsideTheNet, .remains = remains::burned};
constexpr EmitterSpec smoke{.radiusRange = 150, .particleDuration = 5s, .initAlpha = 0.4};

void addKillArea(const Worksite& site, Point at) {
    auto& area =
        site.field.layers.getEffectDG().add<PlacedTool>(PlacedTool::Name::bombcircle, at, Size{160, 160});
    // A boss is hurt on entering and again on leaving.
    addSensor(site.field, area,
              {.onBug = blast.in(site.swarm), .onBoss = hurtWith(area), .onBossLeft = hurtWith(area)});
    removeAfter(site.field, area, 0.5s);
}

void explode(const Worksite& site, Point at, const std::string& sheet, Sequence sequence) {
    Field& field = site.field;
    field.sounds.playSound(Sound::bomb);
    auto& fireball = field.layers.getEffectDG().add<Sprite>(
        field.play, getSpriteSheetData(site.assets, sheet), sequence, at);
    fireball.onEnd = [&field, &fireball] {
        emit(field, smoke, fireball.position);
        fireball.remove();
    };
    fireball.play();
    // `at` is copied but the site is held by reference, so it must outlive the delay.
    field.timers.performAfterDelay(0.3s, [&site, at] { addKillArea(site, at); });
}

}  // namespace

void newBomb(const Worksite& site, Point at) {
    explode(site, at, "bomb_sprite", {.frameCount = 10, .time = 200ms});
}

/// The remote: every robot goes off like a bomb.
void destroyRobotBugs(const Worksite& site) {
    // A list of its own, so that destroying robots cannot disturb the loop below.
    std::vector<Bug*> robots = site.swarm.getActiveBugsTable();
    // Robots already bound for a hole are passed over.
    std::erase_if(robots, [](const Bug* bug) { return !bug->kind.isRobot || bug->willBeInsideTheHole; });
    if (!robots.empty()) site.field.sounds.playSound(Sound::remote);

    for (Bug* robot : robots | std::views::reverse) {
        site.swarm.destroyBugCompletely(*robot);
        emit(site.field, smoke, robot->position);
        explode(site, robot->position, "robot_sprite", {.frameCount = 7, .time = 350ms});
    }
}

}  // namespace zandor
