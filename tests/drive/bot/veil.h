#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/node.h"
#include "platform/sdl/drawing/bitmap.h"

namespace zandor {

/// The game's pictures, each read when it is first asked for.
class Album {
public:
    const Bitmap& operator[](const std::string& file);

private:
    std::map<std::string, Bitmap> pictures_;
};

/// What one layer draws at one moment, as something to look through.
class Veil {
public:
    Veil(const Node& layer, Album& album);

    /// How much of what lies beneath shows at that place on the screen, from 0 to 1.
    [[nodiscard]] double clearness(Point at) const;

private:
    struct Sheet {
        [[nodiscard]] double opacity(Point at) const;

        Placement placement;
        /// Null for a plain shape.
        const Bitmap* picture = nullptr;
    };

    std::vector<Sheet> sheets_;
};

}  // namespace zandor
