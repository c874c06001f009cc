#pragma once

#include "platform/geometry.h"

namespace zandor {

/// Where the game's screen lies in a window: as large as fits, centred, on whole pixels.
///
/// A tall screen shows what scenes draw above and below the content. Beside the content, where things
/// wait for their entrance, nothing is ever shown.
class Viewport {
public:
    Viewport(Box screen, Size windowPixels);

    /// In pixels of the window.
    [[nodiscard]] Box area() const { return area_; }
    /// Pixels to a point.
    [[nodiscard]] double scale() const { return scale_; }

    /// In pixels from the corner of `area()`.
    [[nodiscard]] Point toPixels(Point content) const { return (content - corner_) * scale_; }
    [[nodiscard]] Point toContent(Point windowPixel) const {
        return (windowPixel - Point{area_.left, area_.top}) / scale_ + corner_;
    }

    friend bool operator==(const Viewport&, const Viewport&) = default;

private:
    Point corner_;
    double scale_;
    Box area_;
};

}  // namespace zandor
