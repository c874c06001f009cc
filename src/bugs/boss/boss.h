#pragma once

#include <vector>

#include "bugs/boss/boss_flight.h"
#include "bugs/bug_kinds.h"
#include "core/field/placed_tool.h"

namespace zandor {

class Field;

/// The hits that beat the boss of a stage.
int maxHitsOf(int stage);

/// The boss of a stage. It is no live bug: nothing kills or holds it, and no win waits for it. It only
/// counts its hits, and its level decides what comes of them.
class Boss : public Clip {
public:
    /// Sets out on `entry` at once.
    Boss(Field& field, int stage, const Route& entry, Loops loops);

    [[nodiscard]] bool isBeaten() const { return hits >= maxHits; }

    // Tools.

    /// A tool's hit. The last boss also wrecks the tools that it can.
    void bossAffected(PlacedTool& tool);
    /// Takes a hit from the first tool of `BossToolsTable` that it overlaps.
    void checkBossCollision();
    /// It blinks, and is safe from tools though not from the finger. Where two protections overlap,
    /// the first to end ends both.
    void protect(Duration time);
    [[nodiscard]] bool isProtected() const { return blink_.pending(); }

    // Looks.

    void doGenerateEffect();
    void doEatEffect();
    void ChangeBossFramesToAffected();

    const int stageNumber;
    const int maxHits;
    /// Counts up from 0, and on beyond `maxHits`.
    int hits = 0;
    /// It will eat a cheese that it comes upon.
    bool openYourMoth = false;
    /// It has eaten one.
    bool getHealth = false;
    BossFlight flight;

private:
    void takeDamage(PlacedTool& tool);
    /// Starts a blink, which goes round until `cancelBossEffect`.
    void dissolve();
    void cancelBossEffect();
    void fadeTo(double opacity, std::function<void()> next);
    void showOnce(Frames frames);

    Field& field_;
    ScopedTask blink_;
};

/// Brings the boss of a stage onto the field, beneath the furniture.
Boss& generateBoss(Field& field, int stage, const Route& entry, Loops loops);

}  // namespace zandor
