/*
 * Makes a node follow the finger by installing a touch handler on it. The press stores where
 * finger and node were, each move places the node by the whole way from there, and the release
 * forgets the grip. The handler keeps a reference to the router, which must outlive it.
 */
#include "core/field/drag.h"

#include <memory>

namespace zandor {
namespace {

struct Grip {
    Point finger;
    Point node;
};

/// A locked axis keeps whatever the node has there now.
Point draggedTo(const Drag& drag, const Grip& grip, Point finger, Point now) {
    Point way = finger - grip.finger;
    // A finger going 10 down moves the node 10 along its x; 10 to the right moves it -10 along its
    // y.
    if (drag.transpose) way = {way.y, -way.x};
    Point place = grip.node + way;
    if (drag.bounds && !drag.transpose) {
        place = {std::clamp(place.x, drag.bounds->left, drag.bounds->right),
                 std::clamp(place.y, drag.bounds->top, drag.bounds->bottom)};
    }
    return {drag.limitX ? now.x : place.x, drag.limitY ? now.y : place.y};
}

}  // namespace

void setDrag(Node& node, TouchRouter& touches, std::optional<Drag> options) {
    if (!options) return;
    node.onTouch = nullptr;
    if (!options->drag) return;

    // The grip sits behind a shared pointer because the lambda's call operator is const and could
    // not change an optional held by value.
    node.onTouch = [&node, &touches, drag = std::move(*options),
                    grip = std::make_shared<std::optional<Grip>>()](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            touches.focus(touch, node);
            *grip = {touch.position, node.position};
            if (drag.onPress) drag.onPress(touch);
        } else if (*grip && touch.phase == TouchPhase::moved) {
            node.position = draggedTo(drag, **grip, touch.position, node.position);
            if (drag.onDrag) drag.onDrag(touch);
        } else if (touch.phase == TouchPhase::ended) {
            grip->reset();
            if (drag.onRelease) drag.onRelease(touch);
        }
        return true;
    };
}

}  // namespace zandor
