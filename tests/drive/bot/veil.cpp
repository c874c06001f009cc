/*
 * Records what a layer draws as a stack of sheets, and works out how much light passes through
 * them at a point. Pictures come from the album and are held by pointer, so the album must outlive
 * the veil.
 */
#include "drive/bot/veil.h"

#include "platform/sdl/drawing/png_file.h"
#include "platform/sdl/find_assets.h"

namespace zandor {

const Bitmap& Album::operator[](const std::string& file) {
    // A map leaves its entries in place as it grows, so pointers to earlier pictures stay valid.
    if (!pictures_.contains(file)) pictures_.emplace(file, readPng(findAssets() / "images" / file));
    return pictures_.at(file);
}

Veil::Veil(const Node& layer, Album& album) {
    DrawList list;
    // The layer needs a parent, whose transform puts the sheets in the coordinates of the screen.
    layer.render(list, layer.parent()->transform());
    for (const auto& item : list.items) {
        if (const auto* picture = std::get_if<PictureItem>(&item)) {
            sheets_.push_back({picture->placement, &album[picture->file]});
        } else if (const auto* shape = std::get_if<ShapeItem>(&item)) {
            sheets_.push_back({shape->placement});
        }
    }
}

double Veil::clearness(Point at) const {
    double clear = 1;
    // Two sheets of opacity 0.5 leave 0.25 clear.
    for (const Sheet& sheet : sheets_) clear *= 1 - sheet.opacity(at);
    return clear;
}

double Veil::Sheet::opacity(Point at) const {
    // Turns the point into the sheet's own axes, measured from its centre; adding 0.5 makes
    // fractions that run from 0 to 1.
    const Point local = Transform{placement.centre, placement.rotation}.undo(at);
    const double across = local.x / placement.size.width + 0.5;
    const double down = local.y / placement.size.height + 0.5;
    // Asked this way round so that a fraction that is not a number, from a sheet of no size, is outside.
    const bool covered = 0 <= across && across < 1 && 0 <= down && down < 1;
    if (!covered) return 0;
    if (!picture) return placement.alpha;

    const Colour pixel =
        picture->at(static_cast<int>(across * picture->width), static_cast<int>(down * picture->height));
    return placement.alpha * pixel.alpha / 255;
}

}  // namespace zandor
