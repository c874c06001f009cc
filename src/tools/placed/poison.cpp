/*
 * Lays a bait whose sensor hands each bug or boss to `feed`. The harm is put off by `timeToAct`,
 * and a visible eater uses the bait up at once. An invisible bug is poisoned too, but the bait
 * stays where it is.
 */
#include "bugs/boss/boss.h"
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr ToolKill poisoning{.remains = remains::poisoned, .turnsRemains = true, .brood = Fate::getsOut};
constexpr Duration timeToAct = 0.1s;

/// The poison outlasts its bait.
void processPoisonedBug(Swarm& swarm, Bug& bug) {
    // `poisoning` asks `reaches` again when the delay is up, so a bug that can no longer be hurt
    // by then is spared.
    swarm.field.timers.performAfterDelay(timeToAct, [&swarm, &bug] { poisoning(swarm, bug); }).endsWith(bug);
}

/// Feeds the first bug or boss that comes by.
class Bait : public PlacedTool {
public:
    Bait(Swarm& swarm, Point at)
        : PlacedTool(Name::Poison, at, {48, 48}), swarm_(swarm), field_(swarm.field) {
        add<Image>(Picture{"poison.png", size});
        addSensor(field_, *this,
                  {.onBug = [this](Bug& bug) { feed(bug); }, .onBoss = [this](Boss& boss) { feed(boss); }});
    }

private:
    void feed(Bug& bug) {
        if (!poisoning.reaches(bug)) return;
        processPoisonedBug(swarm_, bug);
        if (bug.visible) getEaten();
    }

    void feed(Boss& boss) {
        if (!boss.visible) return;
        // The task hands this bait to the boss, so the bait must last until then: `getEaten` only
        // hides it, and is called after the task is set.
        field_.timers.performAfterDelay(timeToAct, [this, &boss] { boss.bossAffected(*this); })
            .endsWith(boss);
        getEaten();
    }

    /// It stays, out of sight and reach, until its poison has acted.
    void getEaten() {
        field_.sounds.playSound(Sound::eat);
        field_.physics.removeBody(*this);
        visible = false;
        removeAfter(field_, *this, timeToAct);
    }

    Swarm& swarm_;
    Field& field_;
};

}  // namespace

void newPoison(const Worksite& site, Point at) {
    site.field.layers.getEffectDG().add<Bait>(site.swarm, at);
}

}  // namespace zandor
