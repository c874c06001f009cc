#pragma once

#include "platform/display/style.h"
#include "platform/geometry.h"

namespace zandor {

/// A coloured box in pixels of the viewport, turned about its centre.
struct Quad {
    [[nodiscard]] bool isUpright() const { return std::fmod(rotation.value, 180) == 0; }

    /// With its edges on whole pixels, so that it is sharp and meets its neighbours without a seam.
    [[nodiscard]] Box snapped() const {
        // Two boxes must round a shared edge alike, even one that lies half-way between two pixels.
        const auto snap = [](double edge) { return std::floor(edge + 0.501); };
        return {snap(box.left), snap(box.top), snap(box.right), snap(box.bottom)};
    }

    Box box;
    Degrees rotation;
    Colour colour = white;
};

}  // namespace zandor
