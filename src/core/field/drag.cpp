#include "core/field/drag.h"

#include <memory>

namespace zandor {
namespace {

struct Grip {
    Point finger;
    Point node;
};

Point draggedTo(const Drag& drag, const Grip& grip, Point finger) {
    Point way = finger - grip.finger;
    if (drag.transpose) way = {way.y, -way.x};
    const Point place = grip.node + Point{drag.limitX ? 0 : way.x, drag.limitY ? 0 : way.y};
    if (!drag.bounds || drag.transpose) return place;
    return {std::clamp(place.x, drag.bounds->left, drag.bounds->right),
            std::clamp(place.y, drag.bounds->top, drag.bounds->bottom)};
}

}  // namespace

void setDrag(Node& node, TouchRouter& touches, std::optional<Drag> options) {
    node.onTouch = nullptr;
    if (!options) return;

    node.onTouch = [&node, &touches, drag = std::move(*options),
                    grip = std::make_shared<std::optional<Grip>>()](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            touches.focus(touch, node);
            *grip = {touch.position, node.position};
            if (drag.onPress) drag.onPress(touch);
        } else if (*grip && touch.phase == TouchPhase::moved) {
            node.position = draggedTo(drag, **grip, touch.position);
            if (drag.onDrag) drag.onDrag(touch);
        } else if (*grip) {
            grip->reset();
            if (drag.onRelease) drag.onRelease(touch);
        }
        return true;
    };
}

}  // namespace zandor
