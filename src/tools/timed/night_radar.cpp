#include "core/field/night.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

constexpr Colour nightVision{5, 255, 10};

/// Turns the dark into a green haze, and holds back a night that is still falling. One that has yet to
/// begin is none of its business.
class NightRadar : public ToolModule {
public:
    using ToolModule::ToolModule;

private:
    void pick() override {
        runFor(45s, [this] { stopNightRadar(); });
        startNightRadar();
    }

    void startNightRadar() {
        field.sounds.loopSound(Sound::radar, nightRadar);
        bands_ = site.night.getNightLayers();
        if (bands_.empty()) return;

        field.NighttransitionManager.pauseAll();
        darkness_ = bands_.front()->alpha;
        paint(nightVision, 0.3);
    }

    void stopNightRadar() {
        field.sounds.stopSound(nightRadar);
        paint(black, darkness_);
        field.NighttransitionManager.resumeAll();
    }

    void paint(Colour colour, double alpha) {
        for (Rectangle* band : bands_) {
            band->fill = colour;
            band->alpha = alpha;
        }
    }

    std::vector<Rectangle*> bands_;
    double darkness_ = 0;
};

}  // namespace

std::unique_ptr<ToolModule> makeNightRadar(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<NightRadar>(site, icon);
}

}  // namespace zandor
