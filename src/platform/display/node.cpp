/*
 * Implements the display tree: coordinates and alpha are combined from parent to child, both for
 * drawing and for finding what a touch hits. Removal has two stages: a node and its descendants
 * are retired at once, and a later sweep frees them by following flags set on the path up to the
 * root. Children are stored bottom to top, so drawing goes forwards and touch search backwards.
 */
#include "platform/display/node.h"

#include <algorithm>

#include "platform/display/draw_list.h"

namespace zandor {

Point Transform::apply(Point local) const {
    if (rotation == 0_deg || local == Point{}) return origin + local * scale;
    return origin + rotated(local * scale, rotation);
}

// Reverses the steps of apply: shift back, turn back, then divide by the scale.
Point Transform::undo(Point onScreen) const {
    if (rotation == 0_deg) return (onScreen - origin) / scale;
    return rotated(onScreen - origin, -rotation) / scale;
}

void Node::moveTo(Node& newParent) {
    const auto place = placeInParent();
    // Ownership is taken out before the slot is erased; otherwise the erase would destroy this
    // node.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    newParent.adopt(std::move(self));
}

void Node::toBack() {
    const auto place = placeInParent();
    // Brings this node to the front of the list and keeps the others in order: a, b, c becomes c,
    // a, b when c is moved.
    std::rotate(parent_->children_.begin(), place, place + 1);
}

void Node::remove() {
    retireWithChildren();
    askForSweep();
}

void Node::removeChildren() {
    // Removal only marks the children, so the list does not change during the loop.
    for (const auto& child : children_) child->remove();
}

void Node::sweep() {
    // An unset flag means nothing below was removed, so the whole branch is skipped.
    if (!std::exchange(needsSweep_, false)) return;
    std::erase_if(children_, [](const auto& child) { return !child->alive(); });
    for (const auto& child : children_) child->sweep();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> present;
    for (const auto& child : children_) {
        if (child->alive()) present.push_back(child.get());
    }
    return present;
}

Transform Node::transform() const {
    return inside(parent_ ? parent_->transform() : Transform{});
}

Box Node::screenBounds() const {
    const Placement placed = placement(transform());
    const Point across = rotated({placed.size.width, 0}, placed.rotation);
    const Point down = rotated({0, placed.size.height}, placed.rotation);
    // A box of 40 by 20 turned by 90 degrees gives 20 by 40.
    return Box::around(placed.centre,
                       {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

Box Node::localBox() const {
    // For a box of 100 by 50 with its anchor at the top left, the centre is (50, 25).
    return Box::around({(0.5 - anchor.x) * size.width, (0.5 - anchor.y) * size.height}, size);
}

void Node::render(DrawList& list, const Transform& outer) const {
    if (!visible || alpha <= 0 || !alive()) return;
    const Transform own = inside(outer);
    draw(list, own);
    for (const auto& child : children_) child->render(list, own);
}

bool Node::findTouched(Point point, std::vector<Handle<Node>>& found, const Transform& outer) {
    if (!alive() || (!visible && !takesTouchesWhileHidden)) return false;
    const Transform own = inside(outer);
    bool hit = false;
    // Topmost first. Not through a view, which the fuzzing compiler's ranges cannot take.
    std::for_each(children_.rbegin(), children_.rend(),
                  [&](const std::unique_ptr<Node>& child) { hit |= child->findTouched(point, found, own); });
    hit = hit || (size.width > 0 && size.height > 0 && contains(own.undo(point)));
    if (hit && (onTouch || onTap)) found.emplace_back(*this);
    return hit;
}

bool Node::contains(Point local) const {
    return localBox().contains(local);
}

Placement Node::placement(const Transform& transform) const {
    return {transform.apply(localBox().centre()), size * transform.scale, transform.rotation,
            transform.alpha};
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A child added to a removed parent is retired as well, so it never appears or takes touches.
    if (!alive()) child->retireWithChildren();
    // Removals made below the child before it was adopted must be flagged on its new ancestors
    // too, or a sweep from the root would miss them.
    if (child->needsSweep_) child->askForSweep();
    children_.push_back(std::move(child));
}

void Node::retireWithChildren() {
    retire();
    for (const auto& child : children_) child->retireWithChildren();
}

void Node::askForSweep() {
    for (Node* node = this; node; node = node->parent_) node->needsSweep_ = true;
}

Transform Node::inside(const Transform& outer) const {
    return {outer.apply(position), outer.rotation + rotation, outer.scale * scale, outer.alpha * alpha};
}

std::vector<std::unique_ptr<Node>>::iterator Node::placeInParent() const {
    return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
}

}  // namespace zandor
