/*
 * Strikes at the touched point. The swing and the crack are only for show; the hitting is done by
 * an unseen head whose sensor calls `hit` for bugs. There a toy at most squeaks, some worms are
 * wounded, and other bugs are left to `blow`.
 */
#include "bugs/sensor.h"
#include "core/field/latch.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr ToolKill blow{.victims = victims::walkers, .remains = remains::smashed, .brood = Fate::getsOut};

/// Shows the swing and its crack, and returns the unseen head, which lies on the floor for a moment.
PlacedTool& newHammer(Field& field, Point at) {
    field.sounds.playSound(Sound::hammer);
    auto& swing = field.layers.getHolesDisplayGroups().add<Clip>(field.play, numberedFrames("crutch", 4),
                                                                 Size{65, 66}, at, 0.4);
    swing.anchor = anchor::bottomLeft;
    swing.play({.loop = 1, .remove = true});

    Image& crack = leaveRemains(field, {"hammer_effect.png", {39, 39}}, at, {.delay = 4s, .time = 3s});
    // Fades in within 1 second, before the 4 seconds that the remains wait are over.
    crack.alpha = 0;
    field.plain.tween(crack, {.alpha = 1, .time = 1s});

    auto& head = field.layers.getEffectDG().add<PlacedTool>(PlacedTool::Name::hammer, at, Size{10, 10});
    removeAfter(field, head, 0.5s);
    return head;
}

class Hammer : public ToolModule {
public:
    using ToolModule::ToolModule;

    void useAt(Point at) override {
        PlacedTool& head = newHammer(field, at);
        addSensor(field, head, {.onBug = [this](Bug& bug) { hit(bug); }, .onBoss = hurtWith(head)});
    }

private:
    void hit(Bug& bug) {
        if (bug.kind.isToy) {
            // The spy is ruled out first, so hitting it doesn't use up the latch, which all heads
            // of this hammer share.
            if (!bug.kind.isSpy && toySqueak_.tryPass()) field.sounds.playSound(Sound::toy);
        } else if (bug.kind.isWorm && bug.canBeHurt() && !bug.isRounded() && !bug.isFrozen()) {
            bug.wound();
        } else {
            // A rounded or frozen worm ends up here too, and dies at one stroke if it can be hurt.
            // `blow` itself passes over bugs out of its reach.
            blow(site.swarm, bug);
        }
    }

    Latch toySqueak_{field.timers};
};

}  // namespace

std::unique_ptr<ToolModule> makeHammer(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Hammer>(site, icon);
}

}  // namespace zandor
