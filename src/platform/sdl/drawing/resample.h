#pragma once

#include "platform/sdl/drawing/bitmap.h"

namespace zandor {

/// Resizes through a Catmull-Rom filter, in which transparent pixels have no say on colour.
Bitmap resampled(const Bitmap& source, int width, int height);

/// Gives the transparent pixels beside a picture's edge the colour of that edge. Smooth scaling and
/// turning mix them in, which would otherwise leave a dark fringe.
void bleedEdges(Bitmap& bitmap);

}  // namespace zandor
