#pragma once

#include "platform/display/shapes.h"

namespace zandor {

/// Lays the sheet that the menus are drawn on. It is tall enough for any screen.
inline Image& addPaper(Node& parent) {
    return parent.add<Image>(Picture{"paper.png", {320, 580}}, contentCentre);
}

}  // namespace zandor
