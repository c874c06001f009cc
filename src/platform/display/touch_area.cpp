/*
 * Makes invisible nodes that take touches, and gives a node a touch listener bound to one phase.
 */
#include "platform/display/touch_area.h"

#include "platform/display/shapes.h"

namespace zandor {
namespace {

Node& hidden(Node& node) {
    node.visible = false;
    node.takesTouchesWhileHidden = true;
    return node;
}

}  // namespace

Node& addTouchArea(Node& parent, Box box, Degrees rotation) {
    Node& area = parent.add(box.size(), box.centre(), anchor::centre);
    area.rotation = rotation;
    return hidden(area);
}

Node& addRoundTouchArea(Node& parent, Point centre, double radius) {
    return hidden(parent.add<Circle>(centre, radius));
}

void onPhase(Node& node, TouchPhase phase, std::function<void()> action) {
    node.onTouch = [phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) action();
        // Touches of the other phases are taken too, so the router passes none of them on to nodes
        // further down the list.
        return true;
    };
}

}  // namespace zandor
