/*
 * Turns each kind of shape into one item of the draw list, placed by the transform that the node
 * tree hands down.
 */
#include "platform/display/shapes.h"

#include "platform/display/draw_list.h"

namespace zandor {

void Image::draw(DrawList& list, const Transform& transform) const {
    list.items.emplace_back(PictureItem{.file = file, .placement = placement(transform), .part = part});
}

Rectangle::Rectangle(Box box, Colour colour, Point reference)
    : Node(box.size(), {box.left + reference.x * box.size().width, box.top + reference.y * box.size().height},
           reference),
      fill(colour) {}

void Rectangle::draw(DrawList& list, const Transform& transform) const {
    Placement placed = placement(transform);
    if (mask) {
        // Turns the mask picture only; the node's own rotation is already in the placement.
        placed.rotation += mask->rotation;
        list.items.emplace_back(PictureItem{.file = mask->file, .placement = placed, .tint = fill});
    } else {
        list.items.emplace_back(ShapeItem{ShapeItem::Form::rectangle, placed, fill});
    }
}

Line::Line(Point from, Point to, double thickness, Colour colour)
    : Rectangle(Box::around((from + to) / 2, {distance(from, to), thickness}), colour) {
    rotation = heading(from, to);
}

void Circle::draw(DrawList& list, const Transform& transform) const {
    list.items.emplace_back(ShapeItem{ShapeItem::Form::circle, placement(transform), fill});
}

bool Circle::contains(Point local) const {
    // Narrows the touch area from the box to the disc, so its corners do not count.
    return distance(local, localBox().centre()) <= size.width / 2;
}

void Text::draw(DrawList& list, const Transform& transform) const {
    if (text.empty()) return;
    list.items.emplace_back(TextItem{text, style, transform.origin, anchor, transform.rotation,
                                     transform.scale, transform.alpha});
}

}  // namespace zandor
