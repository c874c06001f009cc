#include "bugs/sensor.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Bugs are too light for it: it waits for a tank or a boss.
class Mine : public PlacedTool {
public:
    Mine(Field& field, Point at) : PlacedTool(Name::Mine, at, {34, 36}), sounds_(field.sounds) {
        add<Clip>(field.play, numberedFrames("mine", 2), size, Point{}, 0.5).play();
        addSensor(field, *this, {.shape = CircleShape{20}, .onBoss = hurtWith(*this)});
    }

    void explode() override {
        if (!alive()) return;
        sounds_.playSound(Sound::bomb);
        remove();
    }

private:
    Sounds& sounds_;
};

}  // namespace

void newMine(const Worksite& site, Point at) {
    site.field.layers.getEffectDG().add<Mine>(site.field, at);
}

}  // namespace zandor
