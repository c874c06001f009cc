/*
 * Marks a tool icon as stolen, either at once or a second after a guard picture has come up. Both
 * ways go through `take`, which chooses among the icons that `stealable` lets through at that
 * moment.
 */
#include "tools/toolbar/theft.h"

#include "core/field/field.h"

namespace zandor {

void Theft::stealTool() {
    if (take()) field_.sounds.playSound(Sound::bossGenerate);
}

void Theft::stealTool(std::function<void(Point)> fireBeam) {
    if (guard_ || stealable().empty()) return;

    guarded_ = false;
    guard_ = field_.layers.getToolsDisplayGroup().add<Image>(Picture{"kabseah.png", {60, 61}},
                                                             Point{280, field_.layout.screenBottom - 78});
    guard_->onTouch = [this](const Touch&) {
        guarded_ = true;
        return false;
    };
    // The loot is chosen at the end of the second, so a tool taken in hand or used up meanwhile is
    // passed over.
    field_.timers.performAfterDelay(1s, [this, fireBeam = std::move(fireBeam)] {
        guard_->remove();
        if (guarded_) return;
        if (const ToolIcon* icon = take()) fireBeam(icon->position);
    });
}

std::optional<Point> Theft::raisedGuard() const {
    return guard_ && !guarded_ ? std::optional{guard_->position} : std::nullopt;
}

std::vector<ToolIcon*> Theft::stealable() const {
    std::vector<ToolIcon*> icons = toolbar_.icons();
    std::erase_if(icons, [this](const ToolIcon* icon) {
        return !icon->isReady() || icon->name == field_.selection.getEnabledTool();
    });
    return icons;
}

ToolIcon* Theft::take() {
    const std::vector<ToolIcon*> icons = stealable();
    if (icons.empty()) return nullptr;

    // Pairs compare their first part first: an icon at x 65 with 2 charges beats an unlimited one
    // at 257.
    ToolIcon* loot = *std::ranges::max_element(icons, {}, [](const ToolIcon* icon) {
        return std::pair{icon->count() > 0, icon->position.x};
    });
    loot->markStolen();
    return loot;
}

}  // namespace zandor
