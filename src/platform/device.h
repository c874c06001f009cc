#pragma once

#include <string>

#include "platform/geometry.h"

namespace zandor {

struct Device {
    /// Such as "Linux", "Android", "Win" or "iPhone OS".
    std::string platformName = "Linux";
    /// The screen in pixels, as it is when the game starts.
    Size screenPixels{640, 960};

    /// The screen in content points: the content is scaled evenly to fit, and centred.
    [[nodiscard]] Box screen() const {
        const double width = screenPixels.width;
        const double height = screenPixels.height;
        return Box::around(contentCentre, {std::max(contentSize.width, contentSize.height * width / height),
                                           std::max(contentSize.height, contentSize.width * height / width)});
    }
};

}  // namespace zandor
