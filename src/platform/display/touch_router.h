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
    /// If that rest is dropped while the node lives, `onDropped` is called in place of the touch's end.
    void focus(const Touch& touch, Node& node, std::function<void()> onDropped = {});

    /// Drops the rest of every touch that is under way.
    void dropTouches();

private:
    struct Finger {
        void drop();

        Point start;
        std::int64_t stroke = 0;
        bool canTap = false;
        bool dropped = false;
        Handle<Node> focus;
        std::function<void()> onDropped;
    };

    std::map<std::int64_t, Finger> fingers_;
    std::int64_t strokes_ = 0;
};

}  // namespace zandor
