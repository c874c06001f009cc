#pragma once

#include "core/game/tool.h"
#include "platform/signal.h"

namespace zandor {

/// The tool in the player's hand. The toolbar chooses it; bugs, shields and tanks look at it.
class ToolSelection {
public:
    [[nodiscard]] Tool getEnabledTool() const { return tool_; }

    void setEnabledTool(Tool tool) {
        tool_ = tool;
        changed(tool);
    }

    Signal<Tool> changed;

private:
    Tool tool_ = Tool::Finger;
};

}  // namespace zandor
