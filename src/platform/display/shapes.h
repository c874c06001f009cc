#pragma once

#include <optional>
#include <string>

#include "platform/display/node.h"
#include "platform/display/style.h"

namespace zandor {

/// A picture file and the size it is shown at, in points.
struct Picture {
    std::string file;
    Size size;
};

class Image : public Node {
public:
    explicit Image(Picture picture, Point at = {}, Point reference = anchor::centre)
        : Node(picture.size, at, reference), file(std::move(picture.file)) {}

    std::string file;
    /// The part of the picture to stretch over the box, in points of the picture's own size; otherwise the
    /// whole of it.
    std::optional<Box> part;

private:
    void draw(DrawList& list, const Transform& transform) const override;
};

/// A white picture, stretched over a rectangle and turned about its centre, whose opacity the
/// rectangle takes on.
struct Mask {
    std::string file;
    Degrees rotation;
};

class Rectangle : public Node {
public:
    Rectangle(Box box, Colour colour, Point reference = anchor::centre);

    Colour fill;
    std::optional<Mask> mask;

private:
    void draw(DrawList& list, const Transform& transform) const override;
};

/// A line is a turned rectangle; its thickness is its height.
class Line : public Rectangle {
public:
    Line(Point from, Point to, double thickness, Colour colour);
};

class Circle : public Node {
public:
    Circle(Point centre, double radius, Colour colour = white)
        : Node({2 * radius, 2 * radius}, centre, anchor::centre), fill(colour) {}

    Colour fill;

private:
    void draw(DrawList& list, const Transform& transform) const override;
    [[nodiscard]] bool contains(Point local) const override;
};

/// Text has no box of its own on this side of the renderer, and so takes no touches.
class Text : public Node {
public:
    Text(std::string words, TextStyle look, Point at, Point reference = anchor::centre)
        : Node({}, at, reference), text(std::move(words)), style(look) {}

    std::string text;
    TextStyle style;

private:
    void draw(DrawList& list, const Transform& transform) const override;
};

}  // namespace zandor
