/*
 * Builds a tower that shocks nearby bugs for up to 20 seconds. Bugs that enter the ring around it
 * join a queue, from which a timer takes at most one victim every 0.1 seconds; bosses are struck
 * directly. Tower and ring end together, when the time is up or the tower is destroyed, and the
 * icon is unlocked then.
 */
#include "bugs/boss/boss.h"
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/placed/lightning.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

Picture shocked(const Bug& bug) {
    return bug.kind.shocked;
}

constexpr ToolKill electrocution{
    .remains = shocked, .fade = {.delay = 700ms, .time = 500ms}, .hushesSmoke = true};
constexpr Duration lifeTime = 20s;
constexpr Size towerSize{109, 111};

/// The unseen field around a tower. It shocks the bugs in it one by one, in the order they came.
class Ring : public PlacedTool {
public:
    Ring(Swarm& swarm, PlacedTool& tower)
        : PlacedTool(Name::towerCircle, tower.position + Point{0, 10}, {160, 160}),
          swarm_(swarm),
          field_(swarm.field),
          tower_(tower),
          boltOrigin_(tower.position + Point{7, -30}) {
        // Serves both arrival and departure, so a boss that crosses the ring is struck twice
        // unless hidden or protected at the time.
        const auto strikeBoss = [this](Boss& boss) {
            if (!boss.visible || boss.isProtected()) return;
            throwBolt(boltOrigin_, boss.position);
            boss.bossAffected(*this);
        };
        addSensor(field_, *this,
                  {.onBug = [this](Bug& bug) { queue_.add(bug); },
                   .onBugLeft = [this](Bug& bug) { queue_.remove(bug); },
                   .onBoss = strikeBoss,
                   .onBossLeft = strikeBoss});
        field_.BossToolsTable.add(*this);
        field_.timers
            .performAfterDelay(
                0.1s, [this] { shockNextBug(); }, forever)
            .endsWith(*this);
    }

    // A blow to the ring falls on the tower, which takes the ring down with it.
    void destroy() override { tower_.destroy(); }
    void shock(Point target) override { throwBolt(position - Point{0, size.height / 2}, target); }

private:
    void shockNextBug() {
        for (Bug* bug : queue_.all()) {
            // Leaves the queue before the test, so a bug that fails it is not tried again unless
            // it re-enters.
            queue_.remove(*bug);
            // Moves on to the next bug within the same tick; only a real victim ends it.
            if (!electrocution.reaches(*bug)) continue;
            leaveRemains(field_, {"shock.png", {98, 112}}, bug->position, {.delay = 0ms, .time = 100ms});
            throwBolt(boltOrigin_, bug->position);
            return electrocution(swarm_, *bug);
        }
    }

    void throwBolt(Point from, Point to) {
        field_.sounds.playSound(Sound::tower);
        // `newLightning` removes the group when a bolt ends, which empties the handle. Bolts
        // thrown before then share the group.
        if (!discharge_) discharge_ = field_.layers.getFogDG().add();
        newLightning(field_, *discharge_, *this, from, to);
    }

    Swarm& swarm_;
    Field& field_;
    PlacedTool& tower_;
    Point boltOrigin_;
    HandleList<Bug> queue_;
    Handle<Node> discharge_;
};

/// Its icon cools down for as long as it stands.
class Tower : public WreckableTool {
public:
    Tower(Swarm& swarm, ToolIcon& icon, Point at)
        : WreckableTool(swarm.field, Name::tower, at, towerSize, {"battery_damaged.png", towerSize}),
          icon_(icon),
          ring_(swarm.field.layers.getBugsDG().add<Ring>(swarm, *this)) {
        add<Image>(Picture{"battery.png", size});
        const auto trample = [this](const Boss& boss) {
            if (boss.stageNumber == 3) destroy();
        };
        addSensor(swarm.field, *this, {.onBoss = trample});
        // Expiry goes straight to `removeTower` and so leaves no wreck.
        swarm.field.timers.performAfterDelay(lifeTime, [this] { removeTower(); }).endsWith(*this);
    }

    void destroy() override {
        // Keeps a second blow from leaving another wreck or unlocking the icon again.
        if (!alive()) return;
        WreckableTool::destroy();
        removeTower();
    }

private:
    void removeTower() {
        remove();
        ring_.remove();
        icon_.unlock();
    }

    ToolIcon& icon_;
    Ring& ring_;
};

class Electricity : public ToolModule {
public:
    using ToolModule::ToolModule;

    void useAt(Point at) override {
        newElectricTower(at);
        // The same constant runs the tower's timer, so both end at 20 seconds unless the tower
        // falls earlier.
        icon.showTimerNotification(lifeTime);
    }

private:
    void newElectricTower(Point at) { field.layers.getEffectDG().add<Tower>(site.swarm, icon, at); }
};

}  // namespace

std::unique_ptr<ToolModule> makeElectricity(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Electricity>(site, icon);
}

}  // namespace zandor
