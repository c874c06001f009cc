#pragma once

#include <map>

#include "platform/display/node.h"

namespace zandor {

/// Sends each touch from the topmost node under it down until one takes it, and makes taps of touches.
class TouchRouter {
public:
    /// `root` bounds who may get the touch; with none the touch is dropped, and so is the rest of it.
    void route(const Touch& touch, Node* root);

    /// Sends the rest of this finger's touch to `node` alone, wherever it goes.
    void focus(const Touch& touch, Node& node);

    /// Drops the rest of every touch that is under way.
    void dropTouches();

private:
    struct Finger {
        Point start;
        bool canTap = false;
        bool dropped = false;
        Handle<Node> focus;
    };

    std::map<std::int64_t, Finger> fingers_;
};

}  // namespace zandor
