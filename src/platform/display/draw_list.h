#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/style.h"
#include "platform/geometry.h"

namespace zandor {

/// Where a box lies on the screen, in content points; it is turned about its centre.
struct Placement {
    Point centre;
    Size size;
    Degrees rotation;
    double alpha = 1;

    friend bool operator==(const Placement&, const Placement&) = default;
};

struct PictureItem {
    /// The name of one of the game's pictures, or an absolute path.
    std::string file;
    Placement placement;
    /// The part of a sprite sheet to draw, in points; otherwise the whole picture.
    std::optional<Box> part;
    Colour tint = white;

    friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

struct ShapeItem {
    enum class Form { rectangle, circle };

    Form form = Form::rectangle;
    Placement placement;
    Colour fill;

    friend bool operator==(const ShapeItem&, const ShapeItem&) = default;
};

/// Only a renderer knows how large a text is, so it is placed by its anchor.
struct TextItem {
    std::string text;
    TextStyle style;
    Point position;
    Point anchor;
    Degrees rotation;
    double scale = 1;
    double alpha = 1;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

struct DrawList;

/// An earlier screen, drawn on black and then shifted and faded as one picture.
struct SnapshotItem {
    std::shared_ptr<const DrawList> picture;
    Point offset;
    double alpha = 1;

    friend bool operator==(const SnapshotItem&, const SnapshotItem&) = default;
};

/// One frame as plain values, bottom to top. Equal lists give equal pictures, so need no redrawing.
struct DrawList {
    std::vector<std::variant<PictureItem, ShapeItem, TextItem, SnapshotItem>> items;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace zandor
