#pragma once

#include <vector>

#include "tools/toolbar/tool_icon.h"

namespace zandor {

/// The strip at the bottom of a level: the finger, up to four tools, and a marker on the one in hand.
class Toolbar {
public:
    /// The child's bar is only a picture, with nothing to choose.
    enum class Style { plain, child };

    /// Entries of one name share an icon; those that find no slot are left out.
    Toolbar(Field& field, const Basket& basket, Style style);

    /// From left to right.
    [[nodiscard]] const std::vector<ToolIcon*>& icons() const { return icons_; }
    /// Null for a tool that is not on the bar.
    [[nodiscard]] ToolIcon* iconOf(Tool tool) const;
    [[nodiscard]] Box fingerSlot() const;

    /// Between the top bar and this one, where tools can be used.
    [[nodiscard]] bool isInPlayBand(Point at) const;

private:
    void addFingerSlot();
    void setToolsDg(const Basket& basket);
    void addSelectionMarker();

    Field& field_;
    Node& layer_;
    Image& bar_;
    std::vector<ToolIcon*> icons_;
};

}  // namespace zandor
