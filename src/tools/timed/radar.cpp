#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Shows the invisible bugs for good: those on the field, and those born while it runs.
class Radar : public ToolModule {
public:
    using ToolModule::ToolModule;

private:
    void pick() override {
        runFor(30s, [this] { disableRadar(); });
        startRadar();
    }

    void startRadar() {
        site.swarm.isRadarActive = true;
        field.sounds.playSound(Sound::invisible);
        for (Bug* bug : site.swarm.getActiveBugsTable()) {
            if (bug->kind.isInvisible) bug->Appear();
        }
    }

    void disableRadar() { site.swarm.isRadarActive = false; }
};

}  // namespace

std::unique_ptr<ToolModule> makeRadar(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Radar>(site, icon);
}

}  // namespace zandor
