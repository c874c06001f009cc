/*
 * Follows each finger from the start of its touch to the end, handing touches to nodes and making
 * taps of those that hardly moved. Route keeps one record per finger, which focus and dropTouches
 * may change even while a listener runs.
 */
#include "platform/display/touch_router.h"

#include <span>

namespace zandor {
namespace {

/// How far a finger may stray, in points, for its touch still to be a tap.
constexpr double tapReach = 10;

// Listeners are copied before they are called, because one may replace itself.

void deliverTouch(const Touch& touch, std::span<const Handle<Node>> nodes) {
    for (const Handle<Node>& node : nodes) {
        if (!node || !node->onTouch) continue;
        if (const auto listener = node->onTouch; listener(touch)) return;
    }
}

void deliverTap(std::span<const Handle<Node>> nodes) {
    for (const Handle<Node>& node : nodes) {
        if (!node || !node->onTap) continue;
        const auto listener = node->onTap;
        listener();
        return;
    }
}

}  // namespace

void TouchRouter::route(const Touch& touch, Node* root) {
    Finger& finger = fingers_[touch.finger];
    if (touch.phase == TouchPhase::began) {
        // A fresh record also clears the focus and the drop left by an earlier touch.
        finger = {.start = touch.position, .stroke = ++strokes_, .canTap = true};
    }
    // Once lost, the tap stays lost: a finger that strays 12 points and comes back makes none.
    if (distance(finger.start, touch.position) > tapReach) finger.canTap = false;
    if (!root) finger.drop();

    if (root && !finger.dropped) {
        std::vector<Handle<Node>> touched;
        root->findTouched(touch.position, touched);
        Touch numbered = touch;
        numbered.stroke = finger.stroke;
        deliverTouch(numbered, finger.focus ? std::span{&finger.focus, 1} : std::span{touched});
        // Asked again because the listener just called may have dropped the touches.
        if (touch.phase == TouchPhase::ended && finger.canTap && !finger.dropped) deliverTap(touched);
    }
    if (touch.phase == TouchPhase::ended) fingers_.erase(touch.finger);
}

void TouchRouter::focus(const Touch& touch, Node& node, std::function<void()> onDropped) {
    Finger& finger = fingers_[touch.finger];
    finger.focus = node;
    finger.onDropped = std::move(onDropped);
}

void TouchRouter::dropTouches() {
    for (auto& [id, finger] : fingers_) finger.drop();
}

void TouchRouter::Finger::drop() {
    // Marked as dropped before the call, so a second drop, even from within onDropped, calls
    // nothing.
    if (!std::exchange(dropped, true) && focus && onDropped) onDropped();
}

}  // namespace zandor
