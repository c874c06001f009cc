/*
 * Keeps a boss's hit count and its looks. Fingers add hits through the touch handler, and tools
 * through `bossAffected`, which looks up the damage and may start a spell of protection.
 * Protection has no flag of its own: it lasts as long as the chain of fades held in `blink_` is
 * pending. The tables for breeds and damage hold what differs between stages and tools.
 */
#include "bugs/boss/boss.h"

#include <array>

#include "core/field/field.h"
#include "core/game/levelsdata.h"

namespace zandor {
namespace {

struct Breed {
    const BugKind& kind;
    int maxHits;
    Frames generating;
    Frames beaten;
};

// Stages count from 1. Stage 0 wraps round to a huge index, so `at` throws for it as it does for a
// stage past the last.
const Breed& breedOf(int stage) {
    static const std::array<Breed, stageCount> breeds{{
        {stageOneBoss, 260, numberedFrames("boss1_generate", 2), numberedFrames("boss1_affected_", 3)},
        {stagetwoBoss, 350, numberedFrames("boss2_generate_", 2), numberedFrames("boss2_affected", 3)},
        {stagethreeBoss, 650, stagethreeBoss.frames, {"boss3_affected.png"}},
    }};
    return breeds.at(static_cast<std::size_t>(stage - 1));
}

struct Damage {
    int hits = 0;
    Duration protection = 0ms;
    /// Whether the last boss gets that protection too.
    bool forced = false;
};

// A tool not listed does no damage and gives no protection.
Damage damageBy(PlacedTool::Name tool) {
    using enum PlacedTool::Name;
    switch (tool) {
        case Saw: return {.hits = 6, .protection = 3s};
        case fire:
        case towerCircle: return {.hits = 8, .protection = 5s};
        case bombcircle: return {.hits = 10, .protection = 5s, .forced = true};
        case Mine:
        case laser: return {.hits = 15, .protection = 5s, .forced = true};
        case Spray: return {.hits = 2, .protection = 5s, .forced = true};
        case hammer: return {.hits = 2};
        case Poison: return {.hits = 5};
        default: return {};
    }
}

}  // namespace

int maxHitsOf(int stage) {
    return breedOf(stage).maxHits;
}

Boss::Boss(Field& field, int stage, const Route& entry, Loops loops)
    : Clip(field.play, breedOf(stage).kind.frames, breedOf(stage).kind.frameSize, {},
           breedOf(stage).kind.frameSpeed),
      stageNumber(stage),
      maxHits(maxHitsOf(stage)),
      flight(field, *this, entry, std::move(loops)),
      field_(field) {
    rotation = 90_deg;
    play();
    field.physics.addBody(*this, {.filter = bugFilter});
    onTouch = [this](const Touch& touch) {
        // The finger is not held off by protection, so a blinking boss still takes these hits.
        const bool byFinger = field_.selection.getEnabledTool() == Tool::Finger;
        if (touch.phase == TouchPhase::began && byFinger && field_.gameIsActive()) ++hits;
        return false;  // The bugs beneath it can be hit by the same touch.
    };
}

void Boss::bossAffected(PlacedTool& tool) {
    if (!visible) return;
    const bool isLast = stageNumber == stageCount;
    // Poison gets through the protection of every boss but the last. The last boss wrecks a tool
    // below even when it took no damage from it.
    if (!isProtected() || (tool.name == PlacedTool::Name::Poison && !isLast)) takeDamage(tool);
    if (isLast && tool.canDamagedByBoss) tool.destroy();
}

void Boss::checkBossCollision() {
    for (PlacedTool* tool : field_.BossToolsTable.all()) {
        // Returning at once limits a call to one tool, and the loop does not go on after a hit
        // that may have destroyed one.
        if (tool->screenBounds().overlaps(screenBounds())) return bossAffected(*tool);
    }
}

void Boss::protect(Duration time) {
    // A second blink on top of a running one would set two chains of fades going on the same
    // `alpha`.
    if (!isProtected()) dissolve();
    field_.timers.performAfterDelay(time, [this] { cancelBossEffect(); });
}

void Boss::doGenerateEffect() {
    field_.sounds.playSound(Sound::bossGenerate);
    showOnce(breedOf(stageNumber).generating);
}

void Boss::doEatEffect() {
    showOnce(numberedFrames("boss2_eat", 2));
}

void Boss::ChangeBossFramesToAffected() {
    changeFrames(breedOf(stageNumber).beaten);
}

void Boss::takeDamage(PlacedTool& tool) {
    const Damage damage = damageBy(tool.name);
    // Hits may pass the maximum: the first boss needs 260, so 17 mines at 15 leave it at 255 and
    // the next takes it to 270.
    hits += damage.hits;
    if (tool.name == PlacedTool::Name::Mine) tool.explode();
    if (tool.name == PlacedTool::Name::towerCircle) tool.shock(position);
    // The saw, fire and tower circle are not forced, so the last boss gets no protection from them
    // and can be hurt again at the next check.
    if (damage.protection > 0ms && (damage.forced || stageNumber != stageCount)) protect(damage.protection);
}

// One round takes three fades of 100 ms: out, a second one to 0 that keeps it hidden, and back in,
// after which it starts again. The lambdas are copied into one another, so they outlast this call.
void Boss::dissolve() {
    const auto Appear = [this] { fadeTo(1, [this] { dissolve(); }); };
    const auto Hide = [this, Appear] { fadeTo(0, Appear); };
    fadeTo(0, Hide);
}

void Boss::cancelBossEffect() {
    field_.bossEffecttransitionManager.cancelAll();
    // The cancelled fade may have stopped halfway, or with the boss hidden, and `bossAffected`
    // should find it in full view.
    alpha = 1;
}

void Boss::fadeTo(double opacity, std::function<void()> next) {
    // Each new fade replaces the last in `blink_`, which keeps `isProtected` true from one to the
    // next.
    blink_ = field_.bossEffecttransitionManager.add(
        *this, {.alpha = opacity, .time = 100ms, .onComplete = std::move(next)});
}

void Boss::showOnce(Frames frames) {
    changeFrames(std::move(frames));
    // When the pass ends, the usual frames of the kind return. `ChangeBossFramesToAffected` has no
    // such step, so its frames stay until something changes them.
    play({.onPass = [this] { changeFrames(breedOf(stageNumber).kind.frames); }});
}

Boss& generateBoss(Field& field, int stage, const Route& entry, Loops loops) {
    Boss& boss = field.layers.getHolesDisplayGroups().add<Boss>(field, stage, entry, std::move(loops));
    boss.toBack();
    return boss;
}

}  // namespace zandor
