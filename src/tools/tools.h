#pragma once

#include <map>
#include <memory>

#include "tools/tool_module.h"
#include "tools/toolbar/theft.h"
#include "tools/toolbar/toolbar.h"

namespace zandor {

/// The player's tools in one level. It hands the touches on an icon to that icon's module, and those on
/// the field to the module of the tool in hand.
class Tools {
public:
    Tools(const Worksite& site, const Basket& basket, Toolbar::Style style);

    /// Uses the tool in hand for a press that something on the field has taken for itself.
    void useAt(Point at);

    Toolbar toolbar;
    Theft theft;

private:
    void handleTouchEvent(const Touch& touch);
    /// Null for the finger, which bugs see to themselves.
    [[nodiscard]] ToolModule* inHand() const;

    Worksite site_;
    std::map<Tool, std::unique_ptr<ToolModule>> modules_;
};

}  // namespace zandor
