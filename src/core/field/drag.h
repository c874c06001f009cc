#pragma once

#include <functional>
#include <optional>

#include "platform/display/touch_router.h"

namespace zandor {

struct Drag {
    /// Whether the node follows the finger; when it does not, it takes no more touches.
    bool drag = false;
    /// Locks that axis.
    bool limitX = false;
    bool limitY = false;
    /// For a node whose group lies on its side: the finger's y moves its x. Bounds do not apply.
    bool transpose = false;
    /// Where the node's position may go on the axes that are not locked.
    std::optional<Box> bounds;

    std::function<void(const Touch&)> onPress;
    std::function<void(const Touch&)> onDrag;
    std::function<void(const Touch&)> onRelease;
};

/// Lets the player drag a clip or any other node, or no longer; with no options nothing changes.
void setDrag(Node& node, TouchRouter& touches, std::optional<Drag> options);

}  // namespace zandor
