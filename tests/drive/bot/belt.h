#pragma once

#include "drive/bot/hand.h"
#include "levels/level.h"

namespace zandor {

/// The toolbar, as its player uses it.
class Belt {
public:
    Belt(const Level& level, Hand& hand) : level_(level), hand_(hand) {}

    [[nodiscard]] Tool inHand() const { return level_.field.selection.getEnabledTool(); }

    /// Whether a touch on its icon would take it up, or set it off.
    [[nodiscard]] bool offers(Tool tool) const {
        const ToolIcon* icon = level_.tools.toolbar.iconOf(tool);
        return tool == Tool::Finger || (icon && icon->isReady());
    }

    /// Whether a charge of it is at work.
    [[nodiscard]] bool isRunning(Tool tool) const {
        const ToolIcon* icon = level_.tools.toolbar.iconOf(tool);
        return icon && icon->isCoolingDown();
    }

    /// Costs a touch.
    void pick(Tool tool) {
        const Toolbar& toolbar = level_.tools.toolbar;
        const Box slot = tool == Tool::Finger ? toolbar.fingerSlot() : toolbar.iconOf(tool)->screenBounds();
        hand_.tap(slot.centre());
    }

private:
    const Level& level_;
    Hand& hand_;
};

}  // namespace zandor
