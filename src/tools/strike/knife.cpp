#include "core/field/latch.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Only the trail and the swish: the cuts themselves are up to `BugTouchRule`. The trail is one touch's:
/// it starts afresh with each, wherever that began, and keeps its last point while the touch strays
/// out of the play band or over furniture.
class Knife : public ToolModule {
public:
    using ToolModule::ToolModule;

    void handleTouch(const Touch& touch) override {
        follow(touch);
        if (touch.phase != TouchPhase::moved) return;
        if (tip_) drawKnifeEffect(*tip_, touch.position);
        tip_ = touch.position;
    }

    void handleStrayTouch(const Touch& touch) override { follow(touch); }

private:
    void follow(const Touch& touch) {
        if (std::exchange(stroke_, touch.stroke) != touch.stroke) tip_.reset();
    }

    void drawKnifeEffect(Point from, Point to) {
        constexpr double swishLength = 15;
        if (distance(from, to) > swishLength && swish_.tryPass()) field.sounds.playSound(Sound::knife);

        Node& cut = field.layers.getEffectDG().add<Line>(from, to, 5, white);
        field.plain.tween(cut,
                          {.height = 0, .alpha = 0, .time = 220ms, .onComplete = [&cut] { cut.remove(); }});
    }

    std::int64_t stroke_ = 0;
    std::optional<Point> tip_;
    Latch swish_{field.timers};
};

}  // namespace

std::unique_ptr<ToolModule> makeKnife(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Knife>(site, icon);
}

}  // namespace zandor
