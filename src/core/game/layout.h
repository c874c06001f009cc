#pragma once

#include "platform/device.h"
#include "platform/display/style.h"

namespace zandor {

/// How the scenes meet the edges of this screen. Fixed for the whole run.
struct Layout {
    /// On a tall screen the scenes reach this far beyond the content, above and below, and no further.
    static constexpr double longestOverhang = 26.5;

    explicit Layout(const Device& device)
        : screen(device.screen()),
          screenTopOriginPoint(std::max(screen.top, -longestOverhang)),
          screenBottom(contentSize.height - screenTopOriginPoint),
          fontYIndentation(device.platformName == "iPhone OS" ? 4 : 0) {}

    /// What the scenes may draw on; the rest of the screen is black.
    [[nodiscard]] Box visibleArea() const {
        return {0, screenTopOriginPoint, contentSize.width, screenBottom};
    }

    /// Where a text goes that is meant for `place`.
    [[nodiscard]] Point text(Point place) const { return {place.x, place.y + fontYIndentation}; }

    Box screen;
    double screenTopOriginPoint;
    double screenBottom;
    double fontYIndentation;
};

}  // namespace zandor
