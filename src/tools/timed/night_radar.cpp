#include "core/field/night.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr Colour nightVision{5, 255, 10};

void paint(const std::vector<Rectangle*>& bands, Colour colour, double alpha) {
    for (Rectangle* band : bands) {
        band->fill = colour;
        band->alpha = alpha;
    }
}

/// Turns the dark into a green haze, and holds back a night that is still falling.
class NightRadar : public ToolModule {
public:
    using ToolModule::ToolModule;

private:
    void pick() override {
        const std::vector<Rectangle*> bands = site.night.getNightLayers();
        const double darkness = bands.empty() ? 0 : bands.front()->alpha;
        runFor(45s, [this, bands, darkness] {
            field.sounds.stopSound(nightRadar);
            paint(bands, black, darkness);
            field.NighttransitionManager.resumeAll();
        });

        field.sounds.loopSound(Sound::radar, nightRadar);
        field.NighttransitionManager.pauseAll();
        paint(bands, nightVision, 0.3);
    }
};

}  // namespace

std::unique_ptr<ToolModule> makeNightRadar(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<NightRadar>(site, icon);
}

}  // namespace zandor
