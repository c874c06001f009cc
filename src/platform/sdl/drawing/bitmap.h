#pragma once

#include <vector>

#include "platform/display/style.h"

namespace zandor {

/// A picture in memory, row by row from the top. Its colours are not multiplied by their alpha.
struct Bitmap {
    Bitmap(int columns, int rows, Colour fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

    [[nodiscard]] Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    [[nodiscard]] const Colour& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }

    /// The bytes of one row.
    [[nodiscard]] int pitch() const { return width * static_cast<int>(sizeof(Colour)); }

    int width;
    int height;
    std::vector<Colour> pixels;
};

}  // namespace zandor
