#pragma once

#include <vector>

#include "platform/display/style.h"

namespace zandor {

/// A picture in memory, row by row from the top. Its colours are not multiplied by their alpha.
struct Bitmap {
    Bitmap(int columns, int rows, Colour fill = {})
        : width(columns), height(rows), pixels(indexOf(0, rows), fill) {}

    [[nodiscard]] Colour& at(int x, int y) { return pixels[indexOf(x, y)]; }
    [[nodiscard]] const Colour& at(int x, int y) const { return pixels[indexOf(x, y)]; }

    /// The bytes of one row.
    [[nodiscard]] int pitch() const { return width * static_cast<int>(sizeof(Colour)); }

    int width;
    int height;
    std::vector<Colour> pixels;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace zandor
