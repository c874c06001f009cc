#pragma once

#include <functional>

#include "tools/toolbar/toolbar.h"

namespace zandor {

/// Takes tools off the toolbar for good: one with charges before an unlimited one, the right-most first,
/// and never the one in hand or one that is busy or used up.
class Theft {
public:
    Theft(Field& field, const Toolbar& toolbar) : field_(field), toolbar_(toolbar) {}

    /// A robot's theft, at once.
    void stealTool();
    /// The last boss's. A guard shows for a second first, and a touch on it saves the tool.
    /// `fireBeam` is told where the stolen tool lies.
    void stealTool(std::function<void(Point)> fireBeam);

    /// Where to touch, for as long as that would stop a theft.
    [[nodiscard]] std::optional<Point> raisedGuard() const;

private:
    [[nodiscard]] std::vector<ToolIcon*> stealable() const;
    /// Null when there is nothing to take.
    ToolIcon* take();

    Field& field_;
    const Toolbar& toolbar_;
    Handle<Node> guard_;
    bool guarded_ = false;
};

}  // namespace zandor
