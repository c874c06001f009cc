#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Freezes the bugs that are on the field now. It is free again once they have thawed or died.
class Ice : public ToolModule {
public:
    Ice(const Worksite& worksite, ToolIcon& toolIcon) : ToolModule(worksite, toolIcon) {
        site.swarm.killed.connect([this](const Bug& bug) {
            if (!bug.isFrozen() || !frozen_.empty()) return;
            freezeTimer_.cancel();
            icon.unlock();
        });
    }

private:
    void pick() override {
        if (site.swarm.empty()) return;
        freezeTimer_ = runFor(15s, [this] { thawAll(); });
        freezeAll();
    }

    void freezeAll() {
        field.sounds.playSound(Sound::ice);
        for (Bug* bug : site.swarm.getActiveBugsTable()) {
            if (!bug->canBeHurt()) continue;
            bug->freeze();
            frozen_.add(*bug);
        }
    }

    void thawAll() {
        for (Bug* bug : std::exchange(frozen_, {}).all()) bug->thaw();
    }

    HandleList<Bug> frozen_;
    Task freezeTimer_;
};

}  // namespace

std::unique_ptr<ToolModule> makeIce(const Worksite& site, ToolIcon& icon) {
    return std::make_unique<Ice>(site, icon);
}

}  // namespace zandor
