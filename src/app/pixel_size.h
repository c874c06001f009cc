#pragma once

#include <string>

#include "platform/geometry.h"

namespace zandor {

/// Reads the size of a window or a screen, such as "640x960". Throws for anything else, or a silly size.
Size parsePixelSize(const std::string& text);

}  // namespace zandor
