/*
 * Fits the screen into the window by its tighter dimension, then centres it on whole pixels.
 */
#include "platform/sdl/viewport.h"

namespace zandor {

Viewport::Viewport(Box screen, Size windowPixels) : corner_{0, screen.top} {
    const Size shown{contentSize.width, screen.size().height};
    const double fitting = std::min(windowPixels.width / shown.width, windowPixels.height / shown.height);
    const double width = std::max(1.0, std::round(shown.width * fitting));
    // Taken again from the rounded width, so the content spans exactly the pixels of `area_`.
    scale_ = width / shown.width;

    const double height = std::max(1.0, std::min(std::round(shown.height * scale_), windowPixels.height));
    area_ = Box::fromCorner(
        {std::floor((windowPixels.width - width) / 2), std::floor((windowPixels.height - height) / 2)},
        {width, height});
}

}  // namespace zandor
