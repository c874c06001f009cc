/*
 * Runs a boss fight from a timer that ticks once a second. The derived fight brings the boss on in
 * `begin`, picks attacks in `fight` until the boss is beaten, and closes in `finish`, building all
 * three from the helpers here. `boss_` stays null until `begin` calls `enter`, so helpers that
 * touch the boss must not run earlier.
 */
#include "levels/boss_fight.h"

#include <array>

#include "core/field/emitter.h"

namespace zandor {
namespace {

// Tick 0 comes one second after the level opens, so the boss is born at 3 s and the fighting
// starts at 6 s.
constexpr int birthTick = 2;
constexpr int firstFightingTick = 5;
constexpr std::array BossKilledSoundsTable{Sound::bossKilled1, Sound::bossKilled2};

}  // namespace

BossFight::BossFight(Game& game, Node& view, int stage, const Picture& room)
    : Level(game, view, {.room = room, .style = TopBar::Style::boss, .progressSteps = maxHitsOf(stage)}),
      stage_(stage) {
    field.timers.performAfterDelay(
        1s, [this] { tick(); }, forever);
}

void BossFight::enter(const Route& entry, Loops loops, Duration protection) {
    boss_ = &generateBoss(field, stage_, entry, std::move(loops));
    boss_->protect(protection);
}

void BossFight::after(Duration delay, std::function<void()> action) {
    field.timers.performAfterDelay(delay, std::move(action));
}

void BossFight::send(const BugKind& kind, const Route& route, RoutePace pace) {
    swarm.spawners.generateBugsOverPointsWithDealy({kind, route.draw(field.random), pace});
}

void BossFight::send(std::initializer_list<Dash> dashes) {
    for (const auto& [x, speed] : dashes) send(lBugT1, fromBoss().to(x, bottomEdge, speed));
}

void BossFight::breed(std::initializer_list<Dash> dashes) {
    boss_->doGenerateEffect();
    send(dashes);
}

void BossFight::stream(PathSelector selector, const BugKind& kind, Duration speed, Duration delay) {
    generateRandomStream(swarm, selector, {kind}, {.speed = speed, .every = delay});
}

void BossFight::smoke() {
    emittSmoke(field, boss_->position);
}

void BossFight::moveBoss(Tween move) {
    // The loops stop first, so that they do not steer the boss against the tween.
    boss_->flight.stop();
    field.BosstransitionManager.add(*boss_, std::move(move));
}

void BossFight::playDeathCry() {
    field.sounds.playSound(field.random.pick(BossKilledSoundsTable));
}

void BossFight::flee() {
    const auto leave = [this] {
        playDeathCry();
        firstMove();
    };
    const auto toTheMiddle = [this, leave] {
        moveBoss({.y = contentCentre.y, .time = 1s, .onComplete = leave});
    };
    moveBoss({.x = contentCentre.x, .time = 1s, .onComplete = toTheMiddle});
}

void BossFight::tick() {
    if (tick_ == birthTick) begin();
    if (boss_) topBar.progressBar().doTimeStep(boss_->hits);

    // There is no null check here: `begin` must have called `enter` back at `birthTick`.
    if (tick_ >= firstFightingTick) {
        // `beaten_` flips the first time the boss is found beaten, so the score is paid and
        // `finish` called once, although the timer ticks on.
        if (!boss_->isBeaten()) {
            fight(boss_->hits);
        } else if (!std::exchange(beaten_, true)) {
            field.score.updatePlayerScore(boss_->maxHits);
            finish();
        }
    }

    if (boss_) boss_->checkBossCollision();
    ++tick_;
}

/// The way out is these two moves in turn.
void BossFight::firstMove() {
    zigZag(+10, [this] { secondMove(); });
}

void BossFight::secondMove() {
    zigZag(-10, [this] { firstMove(); });
}

void BossFight::zigZag(double sway, std::function<void()> next) {
    // From y = 5 one more move leads to y = -5, and the call after it starts the win check, which
    // ends the chain.
    if (boss_->position.y <= -1) return winCheck.startCheckingIfWon(1s);
    moveBoss({.position = boss_->position + Point{sway, -10}, .time = 50ms, .onComplete = std::move(next)});
}

}  // namespace zandor
