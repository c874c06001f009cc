/*
 * Places a beam that burns bugs along a horizontal line. A touch supplies only the height, since
 * the beam is always centred across the room. `Laser` keeps a handle to the beam that it placed
 * and drops touches until that beam is gone.
 */
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr ToolKill burn{.remains = remains::burned, .sound = Sound::laser};

/// The part of the beam that burns, which leaves a gap along either wall.
const PolygonShape lazer5{{{131.52, -3.02}, {131.67, 2.89}, {-131.97, 2.89}, {-131.97, -3.02}}};

PlacedTool& drawLaserLine(Field& field, double y) {
    auto& beam = field.layers.getEffectDG().add<PlacedTool>(PlacedTool::Name::laser,
                                                            Point{contentCentre.x, y}, Size{350, 29});
    beam.add<Clip>(field.play, Frames{"laser5.png", "laser4.png", "laser3.png", "laser2.png"}, beam.size,
                   Point{}, 0.2)
        .play();
    return beam;
}

PlacedTool& newLaser(const Worksite& site, double y) {
    Field& field = site.field;
    PlacedTool& beam = drawLaserLine(field, y);
    // The shape is about 264 wide against the beam's 350, so some 43 at either end do not burn.
    addSensor(field, beam, {.shape = lazer5, .onBug = burn.in(site.swarm), .onBoss = hurtWith(beam)});
    field.BossToolsTable.add(beam);
    // The fade takes 19 - 13 = 6 seconds, and a beam that is still fading blocks the next one.
    wearOut(field, beam, {.fadesFrom = 13s, .endsAt = 19s});
    return beam;
}

/// A beam across the room, one at a time.
class Laser : public ToolModule {
public:
    using ToolModule::ToolModule;

    void handleTouch(const Touch& touch) override {
        if (!getLaserState()) ToolModule::handleTouch(touch);
    }

    void useAt(Point at) override { beam_ = newLaser(site, at.y); }

private:
    /// Whether a beam stands.
    [[nodiscard]] bool getLaserState() const { return static_cast<bool>(beam_); }

    Handle<PlacedTool> beam_;
};

}  // namespace

std::unique_ptr<ToolModule> makeLaser(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Laser>(site, icon);
}

}  // namespace zandor
