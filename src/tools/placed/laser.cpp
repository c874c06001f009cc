#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr ToolKill burn{.remains = remains::burned, .sound = Sound::laser};

/// The part of the beam that burns, which leaves a gap along either wall.
const PolygonShape lazer5{{{131.52, -3.02}, {131.67, 2.89}, {-131.97, 2.89}, {-131.97, -3.02}}};

/// A beam across the room, one at a time.
class Laser : public ToolModule {
public:
    using ToolModule::ToolModule;

    void handleTouch(const Touch& touch) override {
        if (!beam_) ToolModule::handleTouch(touch);
    }

    void useAt(Point at) override {
        auto& beam = field.layers.getEffectDG().add<PlacedTool>(PlacedTool::Name::laser,
                                                                Point{contentCentre.x, at.y}, Size{350, 29});
        beam.add<Clip>(field.play, Frames{"laser5.png", "laser4.png", "laser3.png", "laser2.png"}, beam.size,
                       Point{}, 0.2)
            .play();

        addSensor(field, beam, {.shape = lazer5, .onBug = burn.in(site.swarm), .onBoss = hurtWith(beam)});
        field.BossToolsTable.add(beam);
        wearOut(field, beam, {.fadesFrom = 13s, .endsAt = 19s});
        beam_ = beam;
    }

private:
    Handle<PlacedTool> beam_;
};

}  // namespace

std::unique_ptr<ToolModule> makeLaser(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Laser>(site, icon);
}

}  // namespace zandor
