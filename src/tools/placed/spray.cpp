/*
 * Lets a drag lay poison puffs while a charge lasts. Each puff has its own sensor and fades on its
 * own over 5 seconds, so it can outlast the drag and even the charge. `spraying_` tells whether a
 * move sprays, and `steps_` counts the spraying moves of the whole charge.
 */
#include "bugs/sensor.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr ToolKill poisoning{.remains = remains::poisoned};
constexpr int stepsPerPuff = 4;
constexpr int stepsPerHiss = 60;

/// One charge lasts 15 seconds, in which a drag leaves a trail of puffs.
class Spray : public ToolModule {
public:
    using ToolModule::ToolModule;

    /// While a charge lasts, the can may be put down and taken up again.
    void handleIconTouch(const Touch& touch) override {
        if (touch.phase == TouchPhase::began && icon.isCoolingDown()) reactivateSpray();
        ToolModule::handleIconTouch(touch);
    }

    void handleTouch(const Touch& touch) override {
        if (touch.phase == TouchPhase::ended) spraying_ = false;
        // After a pause, the first move only takes the can up again; puffs come from the next move
        // on.
        if (touch.phase == TouchPhase::moved) spraying_ ? moveSpray(touch.position) : reactivateSpray();
    }

    void handleStrayTouch(const Touch& touch) override {
        if (touch.phase == TouchPhase::moved) spraying_ = false;
    }

private:
    void pick() override {
        runFor(15s, [this] { putDown(); });
        newSpray();
    }

    void newSpray() {
        // Only a new charge starts the count afresh. Taking the can up again goes on from the old
        // count, so a pause doesn't bring an early puff or hiss.
        steps_ = 0;
        reactivateSpray();
    }

    void putDown() {
        // Another tool taken up in the meantime stays selected.
        if (field.selection.getEnabledTool() == Tool::Spray) field.selection.setEnabledTool(Tool::Finger);
    }

    void reactivateSpray() {
        spraying_ = true;
        field.selection.setEnabledTool(Tool::Spray);
    }

    void moveSpray(Point at) {
        // Steps 0, 4 and 8 leave a puff, and steps 0 and 60 hiss, which makes 15 puffs to a hiss.
        if (steps_ % stepsPerPuff == 0) addPuff(at);
        if (steps_ % stepsPerHiss == 0) field.sounds.playSound(Sound::spray, {.channel = SprayChannel});
        ++steps_;
    }

    void addPuff(Point at) {
        auto& puff = field.layers.getFogDG().add<PlacedTool>(PlacedTool::Name::Spray, at, Size{46, 54});
        puff.add<Image>(Picture{"spray_effect.png", puff.size});
        puff.rotation = {static_cast<double>(field.random.between(0, 180))};
        addSensor(field, puff, {.onBug = poisoning.in(site.swarm), .onBoss = hurtWith(puff)});
        field.CloudtransitionManager.add(puff,
                                         {.alpha = 0, .time = 5s, .onComplete = [&puff] { puff.remove(); }});
    }

    bool spraying_ = false;
    int steps_ = 0;
};

}  // namespace

std::unique_ptr<ToolModule> makeSpray(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Spray>(site, icon);
}

}  // namespace zandor
